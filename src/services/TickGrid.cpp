/*
 * A result grid that puts a tick box in the first column of each row, filled from a dataset.
 * Callers read the ticked rows' cells by field caption, found case-insensitively after the leading
 * columns. print loads the main window's report datasets and prints a template. The amount in
 * words follows the current row of the report dataset whenever it changes.
 */
#include "services/TickGrid.h"

#include "platform/db/FieldCaptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "services/AmountInWordsReport.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QTableWidget>

using platform::db::BoundStatement;
using platform::db::Query;

TickGrid::TickGrid(const QString &name, const QString &caption, const QString &cxButton1Text)
    : ResultGrid(name, nullptr, cxButton1Text, nullptr)
{
    setWindowTitle(caption);
    cxGrid1TableView1 = platform::ui::named<QTableWidget>(nullptr, "cxGrid1TableView1");
    cxGrid1TableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1TableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    keepEnter(cxGrid1TableView1);
    // The connection is made only when a main window with a report dataset exists when the grid is
    // built.
    if (ShellHost *main = ShellHost::instance(); main && main->ZQreport)
        connect(main->ZQreport, &Query::currentRowChanged, this, &TickGrid::showWordsOfCurrentRow);
}

bool TickGrid::showsNothing() const { return cxGrid1TableView1->rowCount() == 0; }

int TickGrid::rowCount() const { return cxGrid1TableView1->rowCount(); }

int TickGrid::columnOf(const QString &field) const
{
    // The search starts after the leading columns, so a leading header never matches a field. A
    // missing field gives -1, and cell then gives empty text.
    for (int c = m_leading; c < cxGrid1TableView1->columnCount(); ++c)
        if (const QTableWidgetItem *h = cxGrid1TableView1->horizontalHeaderItem(c);
            h && h->text().compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString TickGrid::cell(int row, const QString &column) const
{
    const int c = columnOf(column);
    const QTableWidgetItem *item = c < 0 ? nullptr : cxGrid1TableView1->item(row, c);
    return item ? item->text() : QString();
}

bool TickGrid::isTicked(int row) const
{
    const QTableWidgetItem *item = cxGrid1TableView1->item(row, 0);
    return item && item->checkState() == Qt::Checked;
}

QList<int> TickGrid::tickedRows() const
{
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (isTicked(r))
            rows << r;
    return rows;
}

QString TickGrid::monthOfLastTicked() const
{
    const QList<int> rows = tickedRows();
    // The BLP text goes through toInt, so "05" gives "5"; a missing or empty cell gives "0".
    return rows.isEmpty() ? QString() : QString::number(cell(rows.last(), QStringLiteral("BLP")).toInt());
}

void TickGrid::fillRows(Query &rows, const QStringList &leading, const std::function<void(int row)> &leadingCells)
{
    // The previous filling state is restored, not cleared, so a fill inside another leaves the
    // outer one marked.
    const bool wasFilling = m_filling;
    m_filling = true;
    // The tick box goes in column 0 and the dataset's fields start after the leading columns, so
    // the first leading name is the tick column.
    m_leading = int(leading.size());
    QTableWidget *grid = cxGrid1TableView1;
    grid->clear();
    grid->setRowCount(0);
    const QStringList headers = leading + platform::db::fieldCaptions(rows);
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r) {
        auto *tick = new QTableWidgetItem;
        // The tick can be toggled, but the cell's text cannot be edited.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Unchecked);
        grid->setItem(r, 0, tick);
        if (leadingCells)
            leadingCells(r);
        for (int c = 0; c < rows.fieldNames().size(); ++c) {
            // The rows' keys are read from these cells: they are shown, not edited.
            auto *item = new QTableWidgetItem(platform::db::displayText(rows.valueAt(r, c)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(r, m_leading + c, item);
        }
    }
    platform::ui::fitColumnsToContents(grid);
    m_filling = wasFilling;
    // The empty-grid text is refreshed after the filling state is restored.
    updateEmptyText();
}

void TickGrid::print(const BoundStatement &rows, const QStringList &headerFields, const QVariantList &header,
                     const QString &templateName)
{
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    // Each dataset is closed before its statement is applied, so the new SQL and bindings are used
    // when it reopens.
    main->ZQreport->close();
    rows.applyTo(*main->ZQreport);
    main->ZQreport->open();
    main->ZQvreport->close();
    HeaderRow(headerFields, header).applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    // The words are set directly for the row just opened, before the template prints.
    showWordsOfCurrentRow();
    PrintTemplate(templateName);
}

void TickGrid::showWordsOfCurrentRow()
{
    ShellHost *main = ShellHost::instance();
    Query *rows = main ? main->ZQreport : nullptr;
    // Does nothing when there is no main window or the report dataset is closed or empty. It also
    // does nothing when letterAmount finds no amount.
    if (!rows || !rows->isOpen() || rows->isEmpty())
        return;
    if (const std::optional<Money> amount = letterAmount(*rows))
        ShowAmountInWords(*amount);
}

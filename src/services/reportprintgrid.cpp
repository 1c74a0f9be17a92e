/*
 * A working window shows a query's rows in a data grid, with a row count and buttons to print,
 * export to Excel or leave. ShowReportGrid opens or reuses it, points it at the main window's
 * ZQreport, and stores the template name in shell state, where the print button reads it later.
 * The count follows the proxy model's reset, insert and remove signals and the query's
 * loadingEnded, so it keeps up while a long list is still being read. Closing the window closes
 * the query it shows.
 */
#include "services/reportprintgrid.h"

#include "platform/db/Query.h"
#include "platform/report/Export.h"
#include "platform/report/Progress.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "services/OpenChildWindow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

using platform::ui::DataGrid;
using platform::ui::named;
using platform::ui::namedButton;

Tfreportprintgrid::Tfreportprintgrid()
    : WorkWindow(QStringLiteral("freportprintgrid"), platform::ui::WindowKind::Working)
{
    setWindowTitle(QStringLiteral("Data Pendaftaran WP/WR"));

    auto *frame = named<QFrame>(this, "cxGrid1");
    m_grid = named<DataGrid>(frame, "cxGrid1DBTableView1");
    m_grid->setStyleSheet(QStringLiteral("QTableView { background-color: #d4d4d4; }"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_grid);

    m_count = named<QLabel>(this, "lbljumlahdata");

    m_quickPrint = namedButton(this, "cxButton3", QStringLiteral("Print Cepat "));
    // Hidden until ShowReportGrid asks for it through setQuickPrintVisible.
    m_quickPrint->hide();
    QPushButton *print = namedButton(this, "btcetak", QStringLiteral("&Cetak Laporan"));
    QPushButton *excel = namedButton(this, "cxButton5", QStringLiteral("Export Excel"));
    QPushButton *leave = namedButton(this, "cxButton4", QStringLiteral("&Keluar"));
    connect(print, &QPushButton::clicked, this, &Tfreportprintgrid::print);
    connect(excel, &QPushButton::clicked, this, &Tfreportprintgrid::exportExcel);
    connect(leave, &QPushButton::clicked, this, &Tfreportprintgrid::leave);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_count);
    buttons->addStretch();
    for (QPushButton *b : {m_quickPrint, print, excel, leave})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // Recounting on every reset, insert and removal of the proxy covers both a new query and rows
    // arriving in batches.
    connect(m_grid->proxy(), &QAbstractItemModel::modelReset, this, &Tfreportprintgrid::updateCount);
    connect(m_grid->proxy(), &QAbstractItemModel::rowsInserted, this, &Tfreportprintgrid::updateCount);
    connect(m_grid->proxy(), &QAbstractItemModel::rowsRemoved, this, &Tfreportprintgrid::updateCount);
    // Sets the label for the empty grid before any query is shown.
    updateCount();
}

void Tfreportprintgrid::showRows(platform::db::Query *query)
{
    m_grid->setQuery(query); // every field, as the embedded file names it
    // ShowReportGrid can hand the same ZQreport to a reused window, and UniqueConnection keeps
    // updateCount from being connected twice. A null query leaves nothing to connect.
    if (query)
        connect(query, &platform::db::Query::loadingEnded, this, &Tfreportprintgrid::updateCount, Qt::UniqueConnection);
    updateCount();
}

void Tfreportprintgrid::setQuickPrintVisible(bool visible) { m_quickPrint->setVisible(visible); }

void Tfreportprintgrid::updateCount()
{
    // A long list shows its first rows while the rest are still read.
    const platform::db::Query *query = m_grid->query();
    // For example, 200 rows shown while reading continues gives "Jumlah data: 200 (masih
    // dibaca...)". Once loading ends the suffix is empty.
    const bool loading = query && query->isLoading();
    m_count->setText(QStringLiteral("Jumlah data: %1%2")
                         .arg(m_grid->rowCountShown())
                         .arg(loading ? QStringLiteral(" (masih dibaca...)") : QString()));
}

// The template name is read when the button is clicked, so the window prints whatever the last
// ShowReportGrid stored.
void Tfreportprintgrid::print() { PrintTemplate(shellState().ReportTemplateName); }

void Tfreportprintgrid::exportExcel()
{
    // All rows, as the clerk sees them (sorted as the grid shows them).
    if (platform::db::Query *query = m_grid->query())
        query->loadAll();
    try {
        platform::report::ProgressWindow progress(QStringLiteral("Menulis file Excel..."));
        // Writing through the proxy means the grid's current sort and filter decide which rows are
        // exported and in what order.
        platform::report::writeXlsx(*m_grid->proxy(), GridExportFile(), progress.progress());
    } catch (const platform::report::ReportError &e) {
        platform::ui::Messages::error(e.message());
    }
}

void Tfreportprintgrid::aboutToClose()
{
    // The rows are the grid's: a list still being read stops reading (its
    // connection closes) and its rows are freed with the window.
    if (platform::db::Query *query = m_grid->query())
        query->close();
}

void Tfreportprintgrid::leave()
{
    // ShowReportGrid can leave the data-card window open behind the grid (closeOthers false), so
    // leaving brings that window forward when it is still open.
    if (platform::ui::WorkWindow *cards = platform::ui::Frame::find(QStringLiteral("Formcetakkartudata")))
        platform::ui::Frame::bringToFront(cards);
    closeWindow();
}

void ShowReportGrid(const QString &templateName, bool showQuickPrint, bool closeOthers)
{
    // The cast relies on the window named "freportprintgrid" being a Tfreportprintgrid, because
    // OpenChildWindow returns an already open window of that name as it is.
    auto *grid = static_cast<Tfreportprintgrid *>(OpenChildWindow(
        QStringLiteral("freportprintgrid"), [] { return new Tfreportprintgrid; }, {}, closeOthers));
    // Without a ShellHost instance, the grid keeps whatever rows it showed before.
    if (ShellHost *main = ShellHost::instance())
        grid->showRows(main->ZQreport);
    grid->setQuickPrintVisible(showQuickPrint);
    // The stored name is what the print button prints until the next call.
    shellState().ReportTemplateName = templateName;
}

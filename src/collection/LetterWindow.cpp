/*
 * Builds the shared window of the reminder-letter family: a source page of inputs, a tick grid and
 * a row of buttons, while each member supplies search(), its columns and any extra fields. "Cari"
 * (cari) asks the member for a bound statement, runs it on the window's own query m_found, keeps
 * it as m_lastSearch and rebuilds the grid with one checkable item and then one item per
 * LetterColumn for each record. Printing replays m_lastSearch on the host's report query, with a
 * one-row header on a second query, and the export writes the grid's model to an .xlsx file.
 * setColumns must run before a search, because cari and cellText read m_columns.
 */
#include "collection/LetterWindow.h"

#include "platform/db/Query.h"
#include "platform/report/Export.h"
#include "platform/report/Template.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "returns/rules/ReturnTables.h"
#include "rules/Dates.h"
#include "rules/TaxKinds.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/SearchFilters.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace collection {

namespace {

// Reads one column of one record by name and gives the platform's display text for it; FieldColumn
// and DateColumn go through this, MoneyColumn does not.
QString stored(const Query &rows, int row, const char *field)
{
    return platform::db::displayText(rows.valueAt(row, QString::fromLatin1(field)));
}

// Where the collection section receives the taxpayers it invites.
const QString InvitationPlace = QStringLiteral("Ruang Seksi Penagihan\nGedung Badan Pendapatan Daerah Lantai 2");

// Shown by refuseEmptyGrid when there is nothing to print.
const QString NoRows = QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!");

} // namespace

// The lambda captures the pointer `field`, not a copy of its text, so the name passed in must
// outlive the column; string literals do.
LetterColumn FieldColumn(const char *name, const char *caption, const char *field, bool hidden)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption),
            [field](const Query &rows, int row) { return stored(rows, row, field); }, hidden};
}

LetterColumn MoneyColumn(const char *name, const char *caption, const char *field, bool hidden)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption),
            [field](const Query &rows, int row) {
                // A value Money::fromVariant cannot read gives an empty cell, not a zero; the
                // trailing true marks the column as money, so cari right-aligns it.
                const std::optional<Money> m = Money::fromVariant(rows.valueAt(row, QString::fromLatin1(field)));
                return m ? platform::ui::formatMoney(*m) : QString();
            },
            hidden, true};
}

// The parts are joined as day, month, then "/20" and the stored year, e.g. day 5, month 3, year 24
// gives "5/3/2024"; each part is shown as stored, with no padding added here.
LetterColumn DateColumn(const char *name, const char *caption, const char *year, const char *month, const char *day)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), [year, month, day](const Query &rows, int row) {
                return stored(rows, row, day) + QLatin1Char('/') + stored(rows, row, month) + QStringLiteral("/20") +
                       stored(rows, row, year);
            }};
}

// Always hidden: a named column with no content, which cellText can still find by name.
LetterColumn EmptyColumn(const char *name, const char *caption)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), [](const Query &, int) { return QString(); },
            true};
}

LetterWindow::SaveFileQuestion &LetterWindow::saveFileQuestion()
{
    // A function-local static, so every window shares one question, and a test that replaces it
    // changes it for all windows; the default starts from an empty directory.
    static SaveFileQuestion ask = [](QWidget *parent, const QString &title, const QString &filter) {
        return platform::ui::askSaveFile(parent, title, QString(), filter);
    };
    return ask;
}

LetterWindow::LetterWindow(const LetterShape &shape, QWidget *parent)
    : WorkWindow(shape.name, platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(shape.title);
    // Each window has its own dataset, so its search never replaces the rows another letter window
    // has shown.
    m_found = named<Query>(this, "ZQsurat");
    QVBoxLayout *column = returns::ScrollingPage(this);

    enomor = NumberListEdit("enomor");
    date1 = returns::PeriodPicker("date1", "yyyy");
    cxComboBox1 = platform::ui::namedList(
        nullptr, "cxComboBox1",
        {QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("SKPDKB"), QStringLiteral("SKPD-A")});
    // The document kind is fixed by the shape and only shown; the combo is disabled so the clerk
    // cannot change it.
    cxComboBox1->setCurrentText(shape.documentKind);
    cxComboBox1->setEnabled(false);
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("Cari"));

    auto *tabs = named<QTabWidget>(nullptr, "cxPageControl1");
    auto *source = named<QWidget>(nullptr, "cxTabSheet1");
    m_form = new QFormLayout(source);
    m_form->addRow(QStringLiteral("Nomor Pokok"), enomor);
    // Only shapes with taxKind get the tax-kind lookup; otherwise lookpajak stays null and
    // chosenTable refuses. The list's statement is only prepared here, and showEvent opens it.
    if (shape.taxKind) {
        ZQjenispajak = ListQuery(this, "ZQjenispajak",
                                 QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 AND "
                                                "AYT <> 4 AND AYT <> 8 ORDER BY PEND, PAD, PJK, AYT, JEN"));
        lookpajak = ClearableLookup::over(shape.kindListName, ZQjenispajak, QStringLiteral("NMREK"));
        m_form->addRow(QStringLiteral("Jenis Pajak"), lookpajak);
    }
    m_form->addRow(QStringLiteral("Tahun Pajak"), date1);
    m_form->addRow(QStringLiteral("Jenis Penyetoran"), cxComboBox1);
    tabs->addTab(source, QStringLiteral("  Pilih Data Sumber  "));

    // Column 0 of the model holds the tick and each LetterColumn follows it; setColumns sets the
    // column count.
    m_list = new QStandardItemModel(this);
    grid = named<QTableView>(nullptr, "grid");
    grid->setModel(m_list);
    grid->setAlternatingRowColors(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With sorting off, model row i stays record i of m_found, which isTicked, cellText and the
    // members' row indexes rely on.
    grid->setSortingEnabled(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumHeight(220);

    cxButton4 = namedButton(nullptr, "cxButton4", QStringLiteral("&Keluar"));
    m_buttons = new QHBoxLayout;
    if (shape.tickAll) {
        cek1 = named<QCheckBox>(nullptr, "cek1");
        cek1->setText(QStringLiteral("Centang Semua"));
        m_buttons->addWidget(cek1);
        // Ticks or unticks column 0 of every row shown; cari unticks cek1 only after emptying the
        // model, so that toggle touches no rows.
        connect(cek1, &QCheckBox::toggled, this, [this](bool on) {
            for (int row = 0; row < m_list->rowCount(); ++row)
                m_list->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        });
    }
    // The stretch goes before "&Keluar", so addButton, which inserts at count() - 1, puts member
    // buttons between the stretch and "&Keluar".
    m_buttons->addStretch();
    m_buttons->addWidget(cxButton4);

    column->addWidget(tabs);
    column->addLayout(platform::ui::buttonRow({cxButton2}));
    column->addWidget(grid, 1);
    column->addLayout(m_buttons);

    connect(cxButton2, &QPushButton::clicked, this, &LetterWindow::cari);
    connect(cxButton4, &QPushButton::clicked, this, &LetterWindow::closeWindow);
}

void LetterWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Only the first show sets the year from the server's date and opens the tax-kind list; later
    // shows keep what the clerk entered.
    if (m_started)
        return;
    m_started = true;
    date1->setDate(ServerNow().date());
    if (ZQjenispajak)
        ZQjenispajak->open();
}

void LetterWindow::setColumns(const QList<LetterColumn> &columns)
{
    m_columns = columns;
    // The ".." caption is the tick column, so LetterColumn c lives in model column c + 1, and
    // hiding uses the same offset.
    QStringList captions{QStringLiteral("..")};
    for (const LetterColumn &c : columns)
        captions << c.caption;
    m_list->setColumnCount(int(captions.size()));
    m_list->setHorizontalHeaderLabels(captions);
    for (int c = 0; c < columns.size(); ++c)
        grid->setColumnHidden(c + 1, columns[c].hidden);
}

void LetterWindow::addRow(const QString &label, QWidget *field) { m_form->addRow(label, field); }

void LetterWindow::addButton(QPushButton *button) { m_buttons->insertWidget(m_buttons->count() - 1, button); }

void LetterWindow::addInvitation()
{
    // These fields start null, so readInvitation may only be called by members that called
    // addInvitation.
    cxTextEdit1 = platform::ui::namedEdit(nullptr, "cxTextEdit1");
    cxTextEdit1->setMaxLength(60);
    cxDateEdit1 = named<platform::ui::DateBox>(nullptr, "cxDateEdit1");
    cxDateEdit1->setCaption(QStringLiteral("Tanggal Undangan"));
    cxDateEdit2 = named<platform::ui::DateBox>(nullptr, "cxDateEdit2");
    cxDateEdit2->setCaption(QStringLiteral("Tanggal Undangan s/d"));
    cxMemo1 = named<QPlainTextEdit>(nullptr, "cxMemo1");
    cxMemo1->setPlainText(InvitationPlace);
    cxMemo1->setMaximumHeight(70);
    auto *days = new QWidget;
    auto *row = new QHBoxLayout(days);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cxDateEdit1);
    row->addWidget(new QLabel(QStringLiteral("s/d")));
    row->addWidget(cxDateEdit2);
    row->addStretch();
    addRow(QStringLiteral("Nomor Surat"), cxTextEdit1);
    addRow(QStringLiteral("Tanggal Undangan"), days);
    addRow(QStringLiteral("Tempat Undangan"), cxMemo1);
}

void LetterWindow::addLetterNumber()
{
    // monthHeaderValues reads cxMaskEdit1, so a member that prints with the month header must call
    // addLetterNumber first.
    cxMaskEdit1 = platform::ui::namedEdit(nullptr, "cxMaskEdit1");
    digitsOnly(cxMaskEdit1, 30);
    addRow(QStringLiteral("Nomor Surat"), cxMaskEdit1);
}

QStringList LetterWindow::monthHeaderFields() const
{
    return {QStringLiteral("tahun"), QStringLiteral("bulan"), QStringLiteral("nomorteguran")};
}

QVariantList LetterWindow::monthHeaderValues() const
{
    // A picker on 5 March 2024 gives "2024", MonthName(3) and the trimmed letter number; the year
    // is written in full here, unlike pickedYear.
    const QDate d = date1->date();
    return {QString::number(d.year()), MonthName(d.month()), cxMaskEdit1->text().trimmed()};
}

void LetterWindow::printLastSearchOfMonth(const QString &templateName)
{
    printLastSearch(monthHeaderFields(), monthHeaderValues(), templateName);
}

std::optional<Invitation> LetterWindow::readInvitation(bool required)
{
    // With required false, an empty number and missing days pass, but a date text that
    // DateBox::read rejects still ends the read.
    Invitation inv;
    inv.number = cxTextEdit1->text().trimmed();
    if (required && inv.number.isEmpty()) {
        Messages::show(QStringLiteral("Nomor Surat Masih Kosong...!!!"));
        platform::ui::focusField(cxTextEdit1);
        return std::nullopt;
    }
    QDate from, to;
    // A failed read returns here without a message of its own.
    if (!cxDateEdit1->read(&from) || !cxDateEdit2->read(&to))
        return std::nullopt;
    if (required && (from.isNull() || to.isNull())) {
        Messages::show(QStringLiteral("Tanggal Surat Masih Kosong...!!!"));
        // Focus goes to the first of the two dates that is empty.
        platform::ui::focusField(from.isNull() ? cxDateEdit1 : cxDateEdit2);
        return std::nullopt;
    }
    // Days 5 and 7 March 2024 give LongDate of each joined by " s/d "; with only one date, days
    // stays empty.
    if (!from.isNull() && !to.isNull())
        inv.days = LongDate(from) + QStringLiteral(" s/d ") + LongDate(to);
    inv.place = cxMemo1->toPlainText();
    return inv;
}

const returns::ReturnTable *LetterWindow::chosenTable()
{
    // Focus goes to the lookup only when it exists, since members without a tax kind have none.
    if (!lookpajak || !lookpajak->hasChoice()) {
        Messages::show(QStringLiteral("Pajak harus ditentukan...!!!"));
        if (lookpajak)
            platform::ui::focusField(lookpajak);
        return nullptr;
    }
    // The chosen row's AYT is turned into a table name and then looked up; a kind that maps to no
    // table gives null after its message.
    const returns::ReturnTable *table = returns::ReturnTableNamed(
        ReturnTableOfTaxKind(platform::db::displayText(Chosen(lookpajak, QStringLiteral("AYT")))));
    if (!table)
        Messages::show(QStringLiteral("Data Tidak Ditemukan...!!!"));
    return table;
}

bool LetterWindow::readNumbers(QList<qint64> *numbers)
{
    return ReadNumberList(enomor, numbers, QStringLiteral("Nomor Pokok"));
}

// 2024 gives 24.
int LetterWindow::pickedYear() const { return date1->date().year() - 2000; }

void LetterWindow::cari()
{
    // The statement is taken before the grid is cleared, so a refused search leaves the rows and
    // m_lastSearch as they were.
    const std::optional<BoundStatement> statement = search();
    if (!statement)
        return;
    m_list->removeRows(0, m_list->rowCount());
    if (cek1)
        cek1->setChecked(false);
    // An empty result still replaces m_lastSearch, but refuseEmptyGrid then refuses because the
    // grid has no rows.
    m_lastSearch = statement;
    statement->applyTo(*m_found);
    m_found->open();
    if (m_found->isEmpty()) {
        Messages::show(QStringLiteral("Data tidak ditemukan"));
        return;
    }
    // One model row per record, in the dataset's order, so a grid row index is also a record
    // index.
    for (int row = 0; row < m_found->recordCount(); ++row) {
        QList<QStandardItem *> items;
        auto *tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setCheckState(Qt::Unchecked);
        tick->setEditable(false);
        items << tick;
        for (const LetterColumn &c : std::as_const(m_columns)) {
            auto *item = new QStandardItem(c.text(*m_found, row));
            item->setEditable(false);
            if (c.money)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        m_list->appendRow(items);
    }
    platform::ui::fitColumnsToContents(grid);
    // The member's hook runs after the grid is complete, so it can read cells and ticks.
    searched();
    ShowStatus(QStringLiteral("%1 data ditampilkan ").arg(m_found->recordCount()));
}

int LetterWindow::rowCount() const { return m_list->rowCount(); }

// The tick lives in column 0 of each row.
bool LetterWindow::isTicked(int row) const { return m_list->item(row, 0)->checkState() == Qt::Checked; }

QList<int> LetterWindow::tickedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (isTicked(row))
            rows << row;
    return rows;
}

QString LetterWindow::cellText(int row, const QString &column) const
{
    // Finds the column by name and reads model column c + 1; an unknown name returns an empty
    // string, the same as an empty cell.
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].name == column)
            return m_list->item(row, c + 1)->text();
    return {};
}

bool LetterWindow::refuseEmptyGrid() const
{
    // Both a shown row and a kept search are needed before anything prints.
    if (m_list->rowCount() > 0 && m_lastSearch)
        return false;
    Messages::show(NoRows);
    return true;
}

void LetterWindow::print(const BoundStatement &rows, const QStringList &headerFields, const QVariantList &headerValues,
                         const QString &templateName)
{
    ShellHost *host = ShellHost::instance();
    // Without the main window's host nothing is printed and no message is shown.
    if (!host)
        return;
    // Each report dataset is closed before its statement changes and reopened after: the rows
    // first, then the one-row header, and only then the template that reads both.
    host->ZQreport->close();
    rows.applyTo(*host->ZQreport);
    host->ZQreport->open();
    host->ZQvreport->close();
    HeaderRow(headerFields, headerValues).applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    PrintTemplate(templateName);
}

void LetterWindow::printLastSearch(const QStringList &headerFields, const QVariantList &headerValues,
                                   const QString &templateName)
{
    // Prints every row of the last search, ticked or not; the status counts the grid's rows.
    if (refuseEmptyGrid())
        return;
    print(*m_lastSearch, headerFields, headerValues, templateName);
    ShowStatus(QStringLiteral("%1 Surat teguran diproses ").arg(m_list->rowCount()));
}

void LetterWindow::exportGrid()
{
    QString path = saveFileQuestion()(this, QStringLiteral("Cetak Daftar Teguran"), QStringLiteral("Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    // The suffix is compared case-insensitively: "a.XLSX" is kept, "a" becomes "a.xlsx" and
    // "a.xls" becomes "a.xls.xlsx".
    if (QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".xlsx");
    try {
        platform::report::writeXlsx(*m_list, path);
    } catch (const platform::report::ReportError &e) {
        // A ReportError shows its message and skips the success message.
        Messages::error(e.message());
        return;
    }
    Messages::show(QStringLiteral("Export Success... !!!"));
}

} // namespace collection

/*
 * Lists the tax returns of one tax kind and period, then either copies the ticked ones into a
 * later month or prints reminder letters for them. The window has two modes, chosen by the caption
 * of cxButton1: "Proses Salin >>" (the caption the constructor sets) copies, and "Cetak Teguran
 * >>" prints. cari fills m_list from the shared dm()->ZQsalinspt query and records the table and
 * period it searched in m_table and m_period. proses, salin and the letter printing then work from
 * those recorded values and from the rows ticked in the grid. Because of this, cari must run
 * before either action.
 */
#include "returns/USalinSPT.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"
#include "returns/CopyReturns.h"
#include "returns/ReturnControls.h"
#include "returns/ReturnSearch.h"
#include "returns/rules/ReturnTables.h"
#include "services/ReportHost.h"
#include "services/SearchFilters.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace {

// The print template used by printLetters and the caption that switches the window into letter
// mode. letterMode compares cxButton1's caption to this exact text.
const QString LetterTemplate = QStringLiteral("suratteguran_nondotmatric.fr3");
const QString LetterMode = QStringLiteral("Cetak Teguran >>");

// Reads one field of one result row as display text, for filling the grid's cells.
QString cell(const Query &q, int row, const char *field)
{
    return platform::db::displayText(q.valueAt(row, QString::fromLatin1(field)));
}

// A target picker: it starts at a fixed day of the window's layout.
QDateEdit *targetPicker(const char *name, const char *format)
{
    // Builds a target-period picker in the given display format. Only its year or its month is
    // read later, in salin.
    QDateEdit *edit = returns::PeriodPicker(name, format);
    edit->setDate(QDate(2013, 7, 20));
    return edit;
}

} // namespace

TFormSalinSPT::TFormSalinSPT(QWidget *parent)
    : WorkWindow(QStringLiteral("FormSalinSPT"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("Form Salin SPTPD"));
    // The four lookup queries behind the combos. They are only defined here and are opened on
    // first show.
    ZQjenispajak = ListQuery(this, "ZQjenispajak",
                             QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 and AYT "
                                            "<> 4 order by PEND, PAD, PJK, AYT, JEN"));
    ZQbadanusaha = ListQuery(this, "ZQbadanusaha", QStringLiteral("SELECT * FROM \"tabbdu\" order by KDBU"));
    zqkecamatanbu = ListQuery(this, "zqkecamatanbu", DistrictListSql());
    zqkelurahanbu = ListQuery(this, "zqkelurahanbu", VillageListSql());

    QVBoxLayout *column = returns::ScrollingPage(this);

    enomor = platform::ui::namedEdit(nullptr, "enomor");
    // The number field accepts only digits and commas, a comma-separated list of taxpayer numbers
    // that ReadNumberList parses in cari.
    enomor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), enomor));
    lookpajak = ClearableLookup::over("lookpajak", ZQjenispajak, QStringLiteral("NMREK"));
    date1 = returns::PeriodPicker("date1", "yyyy MMMM");
    lookbu = ClearableLookup::over("lookbu", ZQbadanusaha, QStringLiteral("NMBU"));
    lookkec = ClearableLookup::over("lookkec", zqkecamatanbu, QStringLiteral("NMKEC"));
    lookkel = ClearableLookup::over("lookkel", zqkelurahanbu, QStringLiteral("TAMPIL"));
    cxMaskEdit1 = platform::ui::namedEdit(nullptr, "cxMaskEdit1");
    // Limits the letter number to 30 digits. printLetters passes it trimmed into a VARCHAR(30)
    // header column.
    digitsOnly(cxMaskEdit1, 30);
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("Cari"));

    auto *tabs = named<QTabWidget>(nullptr, "cxPageControl1");
    auto *source = named<QWidget>(nullptr, "cxTabSheet1");
    auto *fs = new QFormLayout(source);
    fs->addRow(QStringLiteral("Nomor Pokok"), enomor);
    fs->addRow(QStringLiteral("Jenis Pajak"), lookpajak);
    fs->addRow(QStringLiteral("Masa Pajak"), date1);
    fs->addRow(QStringLiteral("Janis Badan Usaha"), lookbu);
    fs->addRow(QStringLiteral("Kecamatan"), lookkec);
    fs->addRow(QStringLiteral("Kelurahan"), lookkel);
    fs->addRow(QStringLiteral("Nomor Surat"), cxMaskEdit1);
    fs->addRow(QString(), platform::ui::buttonRow({cxButton2}));
    tabs->addTab(source, QStringLiteral("  Pilih Data Sumber  "));

    // The target period, shown by "Proses Salin >>".
    cxGroupBox2 = platform::ui::namedGroup(nullptr, "cxGroupBox2", QString());
    datetargettahun = targetPicker("datetargettahun", "yyyy");
    datetargetbulan = targetPicker("datetargetbulan", "MMMM");
    cxButton7 = namedButton(nullptr, "cxButton7", QStringLiteral("OK"));
    auto *ft = new QFormLayout(cxGroupBox2);
    ft->addRow(QStringLiteral("Tahun Penetapan"), datetargettahun);
    ft->addRow(QStringLiteral("Bulan Penetapan"), datetargetbulan);
    ft->addRow(QString(), platform::ui::buttonRow({cxButton7}));
    cxGroupBox2->hide();

    // One item per Column value in each row. Rows are appended whole in cari, so item(row, Tick)
    // and item(row, Nopok) are never null for a listed row.
    m_list = new QStandardItemModel(0, Columns, this);
    m_list->setHorizontalHeaderLabels({QStringLiteral(".."), QStringLiteral("Tahun"), QStringLiteral("Bulan"),
                                       QStringLiteral("Tgl Entri"), QStringLiteral("Nopok"), QStringLiteral("Ke"),
                                       QStringLiteral("Nama BU"), QStringLiteral("Pemilik"), QStringLiteral("Omset"),
                                       QStringLiteral("Pajak"), QStringLiteral("Nossp"), QStringLiteral("Tgl SSPD"),
                                       QStringLiteral("RP SSPD")});
    grid = named<QTableView>(nullptr, "grid");
    grid->setModel(m_list);
    grid->setAlternatingRowColors(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSortingEnabled(false);
    // Omset is filled but hidden. TglSSPD is neither filled nor shown.
    grid->setColumnHidden(Omset, true);
    grid->setColumnHidden(TglSSPD, true);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumHeight(200);

    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("Proses Salin >>"));
    btteguransemua = namedButton(nullptr, "btteguransemua", QStringLiteral("&Cetak Teguran Semua"));
    // Hidden at construction; cetakTeguranSemua also does nothing unless the window is in letter
    // mode.
    btteguransemua->hide();
    cek1 = named<QCheckBox>(nullptr, "cek1");
    cek1->setText(QStringLiteral("Centang Semua"));
    cxButton4 = namedButton(nullptr, "cxButton4", QStringLiteral("&Keluar"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cek1);
    buttons->addStretch();
    for (QPushButton *b : {cxButton1, btteguransemua, cxButton4})
        buttons->addWidget(b);

    column->addWidget(tabs);
    column->addWidget(cxGroupBox2);
    column->addWidget(grid, 1);
    column->addLayout(buttons);

    connect(cxButton2, &QPushButton::clicked, this, &TFormSalinSPT::cari);
    connect(cxButton1, &QPushButton::clicked, this, &TFormSalinSPT::proses);
    connect(cxButton7, &QPushButton::clicked, this, &TFormSalinSPT::salin);
    connect(btteguransemua, &QPushButton::clicked, this, &TFormSalinSPT::cetakTeguranSemua);
    connect(cxButton4, &QPushButton::clicked, this, &TFormSalinSPT::closeWindow);
    // Ticks or unticks every row listed at the moment of the toggle. Rows added by a later search
    // start unticked, even when the box is still checked.
    connect(cek1, &QCheckBox::toggled, this, [this](bool on) {
        for (int row = 0; row < m_list->rowCount(); ++row)
            m_list->item(row, Tick)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
}

// Runs its setup only on the first show. It sets the search period to the server's current date
// and opens the lookup queries so the combos have choices.
void TFormSalinSPT::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (m_periodSet)
        return;
    m_periodSet = true;
    date1->setDate(ServerNow().date());
    for (Query *q : {ZQjenispajak, zqkecamatanbu, zqkelurahanbu, ZQbadanusaha})
        q->open();
}

// The tax kind's AYT value picks the return table. An empty choice refuses with a message and
// moves focus to the combo. A kind with no return table only gets a warning, and the null result
// stops the caller.
const returns::ReturnTable *TFormSalinSPT::chosenTable()
{
    if (!lookpajak->hasChoice()) {
        Messages::show(QStringLiteral("Pajak harus ditentukan...!!!"));
        platform::ui::focusField(lookpajak);
        return nullptr;
    }
    const returns::ReturnTable *table =
        returns::ReturnTableOfKind(platform::db::displayText(Chosen(lookpajak, QStringLiteral("AYT"))));
    if (!table)
        Messages::warning(
            QStringLiteral("Jenis pajak %1 tidak mempunyai data SPT...!!!").arg(lookpajak->currentText()));
    return table;
}

bool TFormSalinSPT::letterMode() const { return cxButton1->text() == LetterMode; }

// Builds the search filter from the form. It then empties the list and records the table and
// period before running the query, so a search that finds nothing still leaves the list empty and
// changes what later copies or letters use.
void TFormSalinSPT::cari()
{
    const returns::ReturnTable *table = chosenTable();
    if (!table)
        return;
    ReturnFilter filter;
    if (!ReadNumberList(enomor, &filter.numbers, QStringLiteral("Nomor Pokok")))
        return;
    filter.business.kec = Chosen(lookkec, QStringLiteral("KEC"));
    // A village is identified by its district and village codes together, so both are taken from
    // the same chosen row.
    filter.business.villageKec = Chosen(lookkel, QStringLiteral("KEC"));
    filter.business.villageKel = Chosen(lookkel, QStringLiteral("KEL"));
    filter.businessType = Chosen(lookbu, QStringLiteral("KDBU")).toString();
    filter.period = date1->date();
    // In letter mode only the missing-return placeholders are searched for.
    filter.placeholdersOnly = letterMode();

    m_list->removeRows(0, m_list->rowCount());
    m_table = table->table;
    m_period = date1->date();
    // Uses the data module's shared query, so its SQL and result are replaced by each search.
    Query *found = dm()->ZQsalinspt;
    BuildReturnSearch(*table, filter).applyTo(*found);
    found->open();
    if (found->isEmpty()) {
        Messages::show(QStringLiteral("Data tidak ditemukan"));
        return;
    }
    for (int row = 0; row < found->recordCount(); ++row) {
        QList<QStandardItem *> items;
        for (int c = 0; c < Columns; ++c) {
            auto *item = new QStandardItem;
            item->setEditable(false);
            items << item;
        }
        items[Tick]->setCheckable(true);
        items[Tick]->setCheckState(Qt::Unchecked);
        items[Tahun]->setText(cell(*found, row, "THP"));
        items[Bulan]->setText(cell(*found, row, "BLP"));
        // Joins the stored day, month and two-digit year into a date text. For example, HRESPT 5,
        // BLESPT 7 and THESPT 13 give "5/7/2013".
        items[TglEntri]->setText(cell(*found, row, "HRESPT") + QLatin1Char('/') + cell(*found, row, "BLESPT") +
                                 QStringLiteral("/20") + cell(*found, row, "THESPT"));
        items[Nopok]->setText(cell(*found, row, "NOPOK"));
        items[Ke]->setText(cell(*found, row, "KE"));
        items[NamaBU]->setText(cell(*found, row, "BNAMA"));
        items[Pemilik]->setText(cell(*found, row, "PNAMA"));
        // Formats a money field. The cell stays empty when the value does not convert to Money.
        const auto money = [&](const char *field) {
            const std::optional<Money> m = Money::fromVariant(found->valueAt(row, QString::fromLatin1(field)));
            return m ? platform::ui::formatMoney(*m) : QString();
        };
        items[Omset]->setText(money("RPOMZ"));
        items[Pajak]->setText(money("PAJAK"));
        items[Nossp]->setText(cell(*found, row, "NOSSP"));
        items[RpSSPD]->setText(money("RPSSP"));
        m_list->appendRow(items);
    }
    platform::ui::fitColumnsToContents(grid);
    ShowStatus(QStringLiteral("%1 data ditampilkan ").arg(found->recordCount()));
}

// In copy mode this only shows the target-period panel, and salin does the copying. In letter mode
// it needs a letter number and at least one ticked row, then prints letters for those taxpayer
// numbers, using the table and period of the last search.
void TFormSalinSPT::proses()
{
    if (!letterMode()) {
        cxGroupBox2->show(); // the target period, then "OK"
        return;
    }
    if (!letterNumberGiven())
        return;
    cxGroupBox2->hide();
    QList<qint64> ticked;
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (m_list->item(row, Tick)->checkState() == Qt::Checked)
            ticked << m_list->item(row, Nopok)->text().toLongLong();
    if (ticked.isEmpty()) {
        Messages::show(QStringLiteral("Belum ada data yang dicentang...!!!"));
        return;
    }
    printLetters(m_table, m_period, ticked);
}

// Prints letters for every taxpayer, using the tax kind and period currently on the form rather
// than those of the last search. It does this by passing an empty number list.
void TFormSalinSPT::cetakTeguranSemua()
{
    if (!letterMode() || !letterNumberGiven())
        return;
    cxGroupBox2->hide();
    const returns::ReturnTable *table = chosenTable();
    if (!table)
        return;
    printLetters(table->table, date1->date(), {});
}

bool TFormSalinSPT::letterNumberGiven()
{
    if (!cxMaskEdit1->text().trimmed().isEmpty())
        return true;
    Messages::show(QStringLiteral("Nomor Surat harus diisi..."));
    platform::ui::focusField(cxMaskEdit1);
    return false;
}

// Looks up the table's description by name and stops silently when there is none or no shell host.
// It loads the letter rows into the host's report query and a one-row header into the report
// header query, then prints the template.
void TFormSalinSPT::printLetters(const QString &table, const QDate &period, const QList<qint64> &numbers)
{
    const returns::ReturnTable *described = returns::ReturnTableNamed(table);
    ShellHost *host = ShellHost::instance();
    if (!described || !host)
        return;
    returns::BuildReminderLetters(*described, period, numbers).applyTo(*host->ZQreport);
    host->ZQreport->open();
    if (host->ZQreport->isEmpty()) {
        Messages::show(QStringLiteral("Data tidak ditemukan"));
        return;
    }
    // The header row carries the year, the month's full name in the current locale and the letter
    // number. For example, month 7 becomes the locale's name for July.
    platform::db::BoundStatement header(
        QStringLiteral("SELECT CAST(:p0 AS VARCHAR(4)) AS tahun, CAST(:p1 AS VARCHAR(20)) AS bulan, "
                       "CAST(:p2 AS VARCHAR(30)) AS nomorteguran FROM \"dual\""),
        {QString::number(period.year()), QLocale().monthName(period.month(), QLocale::LongFormat),
         cxMaskEdit1->text().trimmed()});
    header.applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    PrintTemplate(LetterTemplate);
    // The count is the number of listed rows, not the number of letters printed.
    ShowStatus(QStringLiteral("%1 Surat teguran diproses ").arg(m_list->rowCount()));
}

// Copies the ticked rows' returns from the searched period into day 1 of the target month.
// Unticked rows are removed from the list first, so afterwards the list shows only what was
// submitted.
void TFormSalinSPT::salin()
{
    cxGroupBox2->hide();
    // Only the ticked rows stay, and are copied.
    for (int row = m_list->rowCount() - 1; row >= 0; --row)
        if (m_list->item(row, Tick)->checkState() != Qt::Checked)
            m_list->removeRow(row);
    returns::ReturnCopy copy;
    copy.table = m_table;
    copy.from = m_period;
    // Takes only the year from one picker and only the month from the other. For example, a year
    // picker showing 2024 and a month picker showing March give QDate(2024, 3, 1).
    copy.to = QDate(datetargettahun->date().year(), datetargetbulan->date().month(), 1);
    for (int row = 0; row < m_list->rowCount(); ++row)
        copy.numbers << m_list->item(row, Nopok)->text().toLongLong();
    // With nothing ticked, nothing is copied, but the status still reports 0 rows processed.
    if (!copy.numbers.isEmpty()) {
        returns::CopyOutcome outcome;
        // A non-empty refusal stops everything before the per-row results are reported.
        if (const QString refusal = returns::CopyReturnsForward(copy, &outcome); !refusal.isEmpty()) {
            Messages::warning(refusal);
            return;
        }
        // Only rows that already existed in the target period or have vanished from the source
        // period get a message. The other rows pass silently.
        for (const returns::CopiedRow &row : outcome) {
            if (row.result == returns::CopyResult::AlreadyThere)
                Messages::show(
                    QStringLiteral(" data dengan nopok %1 sudah ada, tidak bs diproses lagi...???").arg(row.nopok));
            else if (row.result == returns::CopyResult::Gone)
                Messages::show(
                    QStringLiteral(" data dengan nopok %1 tidak ada lagi pada masa pajak asal...???").arg(row.nopok));
        }
    }
    ShowStatus(QStringLiteral("%1 data diproses ").arg(m_list->rowCount()));
}

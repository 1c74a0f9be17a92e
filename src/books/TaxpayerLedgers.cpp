/*
 * Implements the two taxpayer ledger windows on one base class. The base builds the inputs, grid,
 * totals row and button row, checks the inputs into a LedgerKey, and runs a statement builder from
 * TaxpayerLedger against the view query or the shell's report datasets. Each subclass picks its
 * statement builders, grid columns and extra buttons, and overrides search and print. Enter in the
 * number field and the search and print buttons call those overrides. Showing empties the grid and
 * totals before the inputs are checked, so a refused check leaves nothing from an earlier taxpayer
 * on screen. Printing reads the key afresh and fills ZQreport with rows and ZQvreport with the
 * header before a template is printed.
 */
#include "books/TaxpayerLedgers.h"

#include "office/pendaftarancari.h"
#include "office/pendaftarangrid.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "rules/TaxKinds.h"
#include "services/OpenChildWindow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::GridColumn;
using platform::ui::Messages;
using platform::ui::named;

namespace books {

const QString TaxpayerLedgerWindow::NotFound = QStringLiteral("Data tidak ditemukan");

// Walks every record by index. A value for which Money::fromVariant returns no amount, such as
// NULL, adds an empty Money, and an empty query sums to Money(). For example, RPSET 100, NULL and
// 50 give 150.
Money sumOf(const Query &q, const char *field)
{
    Money sum;
    for (int r = 0; r < q.recordCount(); ++r)
        sum += Money::fromVariant(q.valueAt(r, QString::fromLatin1(field))).value_or(Money());
    return sum;
}

namespace {

// A date kept as day, month and year-minus-2000 columns, as "d/m/yyyy"; empty
// when the year is empty or 0.
GridColumn dateColumn(const char *caption, const char *day, const char *month, const char *year)
{
    // The field name is left empty; the cell's text comes from the c.text function set below.
    GridColumn c{QString(), QString::fromLatin1(caption)};
    const QString d = QString::fromLatin1(day), m = QString::fromLatin1(month), y = QString::fromLatin1(year);
    // The three column names are captured by value because the function outlives this call. Day 5,
    // month 3 and year 24 show as "5/3/2024". A NULL, empty or 0 year leaves the cell blank,
    // whatever the day and month hold.
    c.text = [d, m, y](const Query &q, int row) {
        const QVariant th = q.valueAt(row, y);
        if (th.isNull() || th.toString().isEmpty() || th.toInt() == 0)
            return QString();
        return platform::db::displayText(q.valueAt(row, d)) + QLatin1Char('/') +
               platform::db::displayText(q.valueAt(row, m)) + QLatin1Char('/') + QString::number(2000 + th.toInt());
    };
    return c;
}

GridColumn plain(const char *field, const char *caption)
{
    return {QString::fromLatin1(field), QString::fromLatin1(caption)};
}

GridColumn money(const char *field, const char *caption)
{
    return {QString::fromLatin1(field), QString::fromLatin1(caption), GridColumn::Format::Money};
}

} // namespace

// Most controls are created without a parent and are adopted by the layouts below. Both queries
// are children of the window.
TaxpayerLedgerWindow::TaxpayerLedgerWindow(const QString &name, const QString &title, const QString &searchCaption,
                                           QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(title);
    ZQjenispajak = named<Query>(this, "ZQjenispajak");
    // readKey takes the account parts PEND, PAD, PJK and AYT from this query's current record.
    ZQjenispajak->setSql(QStringLiteral(
        "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 ORDER BY PEND, PAD, PJK, AYT, JEN"));
    ZQdataview = named<Query>(this, "ZQdataview");

    lookpajak = named<platform::ui::LookupCombo>(nullptr, "lookpajak");
    lookpajak->setQuery(ZQjenispajak, QStringLiteral("NMREK"));
    date1 = named<QDateEdit>(nullptr, "date1");
    date1->setDisplayFormat(QStringLiteral("yyyy"));
    // Keeps the year between 2000 and 2099, so key.year (year minus 2000) stays within 0..99.
    date1->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    enomor = named<QLineEdit>(nullptr, "enomor");
    digitsOnly(enomor, 12);
    keepEnter(enomor);
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", searchCaption);
    cxButton3 = platform::ui::namedButton(nullptr, "cxButton3", QStringLiteral("CETAK"));
    cxButton4 = platform::ui::namedButton(nullptr, "cxButton4", QStringLiteral("&Keluar"));
    cxDBLabel1 = named<QLabel>(nullptr, "cxDBLabel1");
    cxDBLabel2 = named<QLabel>(nullptr, "cxDBLabel2");
    grid = named<platform::ui::DataGrid>(nullptr, "grid");
    // With sorting off, the grid keeps the order set by the statements' ORDER BY.
    grid->setSortingEnabled(false);
    auto amount = [](const char *n) {
        auto *e = named<platform::ui::AmountEdit>(nullptr, n);
        e->setReadOnly(true);
        return e;
    };
    cxCurrencyEdit1 = amount("cxCurrencyEdit1");
    cxCurrencyEdit2 = amount("cxCurrencyEdit2");
    cxCurrencyEdit3 = amount("cxCurrencyEdit3");
    cxCurrencyEdit4 = amount("cxCurrencyEdit4");

    auto *inputs = new QGridLayout;
    inputs->addWidget(new QLabel(QStringLiteral("Jenis Pajak")), 0, 0);
    inputs->addWidget(lookpajak, 0, 1);
    inputs->addWidget(new QLabel(QStringLiteral("Tahun Penetapan")), 1, 0);
    inputs->addWidget(date1, 1, 1);
    inputs->addWidget(new QLabel(QStringLiteral("No. Pokok")), 2, 0);
    inputs->addWidget(enomor, 2, 1);
    inputs->addWidget(new QLabel(QStringLiteral("Nama   :")), 0, 2);
    inputs->addWidget(cxDBLabel1, 0, 3);
    inputs->addWidget(new QLabel(QStringLiteral("Alamat  :")), 1, 2);
    inputs->addWidget(cxDBLabel2, 1, 3);
    inputs->setColumnStretch(3, 1);
    auto *totals = new QHBoxLayout;
    // The pairs follow setTotals' argument order: SKPD, SSPD, SKPDKB, SSKD.
    const std::pair<const char *, platform::ui::AmountEdit *> sums[] = {{"J-SKPD  :", cxCurrencyEdit1},
                                                                        {"J-SSPD  :", cxCurrencyEdit2},
                                                                        {"J-SKPDKB  :", cxCurrencyEdit3},
                                                                        {"J-SSKD       :", cxCurrencyEdit4}};
    for (const auto &[caption, edit] : sums) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption)));
        totals->addWidget(edit);
    }
    auto *column = new QVBoxLayout(this);
    column->addLayout(inputs);
    column->addWidget(grid, 1);
    column->addLayout(totals);
    // Left empty here. The subclass fills it with placeButtons once its own buttons, such as
    // cxButton5, exist.
    m_buttons = new QHBoxLayout;
    column->addLayout(m_buttons);

    // Finishing the year moves the focus to the number, the next field readKey checks.
    connect(date1, &QDateEdit::editingFinished, this, [this] { enomor->setFocus(); });
    connect(enomor, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { search(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { print(); });
    connect(cxButton4, &QPushButton::clicked, this, &WorkWindow::closeWindow);
}

// The stretch comes first so the buttons sit at the right. Each call adds another stretch, so each
// window calls it once.
void TaxpayerLedgerWindow::placeButtons(const QList<QPushButton *> &buttons)
{
    m_buttons->addStretch();
    for (QPushButton *b : buttons)
        m_buttons->addWidget(b);
}

// Runs its setup on the first show only. The year comes from the server's date, and the account
// query is opened before the lookup reloads from it. Later shows keep whatever the user entered.
void TaxpayerLedgerWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    date1->setDate(ServerNow().date());
    ZQjenispajak->open();
    lookpajak->reload();
}

// Checks run in this order: tax kind, number, return table of the kind's AYT, then registration.
// Each refusal warns and focuses the field at fault, and no ledger statement runs before all
// checks pass. For example, year 2024 gives key.year 24.
std::optional<LedgerKey> TaxpayerLedgerWindow::readKey()
{
    auto refuse = [](const QString &text, QWidget *field) {
        Messages::warning(text);
        platform::ui::focusField(field);
        // A bare std::nullopt converts to the empty std::optional<LedgerKey> at each return.
        return std::nullopt;
    };
    if (!lookpajak->hasChoice())
        return refuse(QStringLiteral("Pajak harus ditentukan...!!!"), lookpajak);
    if (enomor->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Nopok harus ditentukan...!!!"), enomor);
    LedgerKey key;
    auto part = [this](const char *f) { return ZQjenispajak->asInteger(QString::fromLatin1(f)); };
    // The return table is looked up from AYT alone. A kind without one is refused with NotFound on
    // the tax kind field.
    key.kind = {int(part("PEND")), int(part("PAD")), int(part("PJK")), int(part("AYT")), 0};
    key.table = ReturnTableOfTaxKind(QString::number(key.kind.ayt));
    if (key.table.isEmpty())
        return refuse(NotFound, lookpajak);
    // toLongLong gives 0 for text it cannot read. The registration check that follows then
    // decides.
    key.nopok = enomor->text().trimmed().toLongLong();
    key.year = date1->date().year() - 2000;
    if (!LedgerTaxpayer(key.nopok).exists())
        return refuse(QStringLiteral("Wajib Pajak dengan No. Pokok ini tidak terdaftar...!!!"), enomor);
    return key;
}

void TaxpayerLedgerWindow::setTotals(const Money &skpd, const Money &sspd, const Money &skpdkb, const Money &sskd)
{
    cxCurrencyEdit1->setAmount(skpd);
    cxCurrencyEdit2->setAmount(sspd);
    cxCurrencyEdit3->setAmount(skpdkb);
    cxCurrencyEdit4->setAmount(sskd);
}

// Closes the view query and rebinds the grid with its current columns, so the grid empties without
// losing its layout. All four totals go back to an empty Money.
void TaxpayerLedgerWindow::clearShown()
{
    ZQdataview->close();
    grid->setQuery(ZQdataview, grid->queryModel()->columns());
    setTotals(Money(), Money(), Money(), Money());
}

// Clearing comes before readKey, so any refusal or empty result leaves an empty grid and zero
// totals. The grid is rebound after the query reopens, and the status line reports the row count.
std::optional<LedgerKey> TaxpayerLedgerWindow::showLedger(const Statement &rows)
{
    clearShown();
    const auto key = readKey();
    if (!key || !openRows(*ZQdataview, rows(*key)))
        return std::nullopt;
    grid->setQuery(ZQdataview, grid->queryModel()->columns());
    ShowStatus(QString::number(ZQdataview->recordCount()) + QStringLiteral(" data ditampilkan "));
    return key;
}

// Leaves the view grid untouched. It returns false without a ShellHost instance, and the header
// statement runs only after the rows were found.
bool TaxpayerLedgerWindow::printLedger(const Statement &rows, const Statement &header)
{
    const auto key = readKey();
    ShellHost *main = ShellHost::instance();
    if (!key || !main || !openRows(*main->ZQreport, rows(*key)))
        return false;
    main->ZQvreport->close();
    header(*key).applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    return true;
}

bool TaxpayerLedgerWindow::openRows(platform::db::Query &query, const platform::db::BoundStatement &rows)
{
    // The query is closed before the new statement is applied, so each call replaces the previous
    // one. Emptiness is tested after open.
    query.close();
    rows.applyTo(query);
    query.open();
    if (!query.isEmpty())
        return true;
    Messages::information(NotFound);
    return false;
}

} // namespace books

using books::dateColumn;
using books::money;
using books::plain;

// Adds "Cari" ahead of the base buttons and shows the current ledger's columns: the SKPD date from
// the THSKP group and the receipt date from the THSET group.
TFormPembukuanPajakV2::TFormPembukuanPajakV2(QWidget *parent)
    : TaxpayerLedgerWindow(QStringLiteral("FormPembukuanPajakV2"), QStringLiteral("Form Pembukuan Pajak V2"),
                           QStringLiteral("View"), parent)
{
    ZQdatawp = named<Query>(this, "ZQdatawp");
    cxButton5 = platform::ui::namedButton(nullptr, "cxButton5", QStringLiteral("Cari"));
    placeButtons({cxButton5, cxButton2, cxButton3, cxButton4});
    grid->setQuery(ZQdataview, {plain("BLP", "Bulan Pajak"), dateColumn("TGL SKPD", "HRSKP", "BLSKP", "THSKP"),
                                plain("NOSKP", "NO. SKP"), money("PAJAK", "SKPD(RP.)"), plain("NOSSP", "NO SSPD"),
                                dateColumn("TGL SETOR", "HRSET", "BLSET", "THSET"), plain("NMSU", "JEN SETORAN"),
                                money("RPSET", "JUMLAH SETOR (RP)")});
    connect(cxButton5, &QPushButton::clicked, this, &TFormPembukuanPajakV2::cari);
    // "Pilih Data" of the taxpayer search in mode "3" brings the number here.
    Tfpendaftarangrid::setLedgerPicker([](qint64 nopok) {
        OpenChildWindow(
            QStringLiteral("FormPembukuanPajakV2"), [] { return new TFormPembukuanPajakV2; },
            [nopok](platform::ui::WorkWindow *w) {
                w->findChild<QLineEdit *>(QStringLiteral("enomor"))->setText(QString::number(nopok));
            },
            false);
    });
}

// After the rows show, loads the register row for the name and address labels. SKPD sums PAJAKDOK,
// while SSKD sums PAJAK on every row. For example, a return with PAJAK 500 paid by receipts of 200
// and 300 gives SKPD 500, SSPD and SKPDKB 500 each, and SSKD 1000.
void TFormPembukuanPajakV2::view()
{
    const auto key = showLedger([](const books::LedgerKey &k) { return books::CurrentLedgerRows(k, false); });
    if (!key)
        return;
    ZQdatawp->close();
    books::LedgerTaxpayer(key->nopok).applyTo(*ZQdatawp);
    ZQdatawp->open();
    cxDBLabel1->setText(ZQdatawp->asString(QStringLiteral("BNAMA")));
    cxDBLabel2->setText(ZQdatawp->asString(QStringLiteral("BAL")));
    const Money paid = books::sumOf(*ZQdataview, "RPSET");
    // Each document's tax once; the last two as the office has always had them.
    setTotals(books::sumOf(*ZQdataview, "PAJAKDOK"), paid, paid, books::sumOf(*ZQdataview, "PAJAK"));
}

// The template is chosen from the first report row's BLP. With forPrint, that BLP is already 0 for
// an empty month, which picks v3.
void TFormPembukuanPajakV2::cetak()
{
    // The taxpayer of the number shown now, whatever was viewed before.
    if (printLedger([](const books::LedgerKey &k) { return books::CurrentLedgerRows(k, true); },
                    [](const books::LedgerKey &k) {
                        return books::CurrentLedgerHeader(k.nopok, k.kind.ayt, ServerNow().date());
                    }))
        PrintTemplate(books::LedgerTemplate(ShellHost::instance()->ZQreport->valueAt(0, QStringLiteral("BLP"))));
}

// Marks the search window with "3" in lblpenanda before it shows. That is the mode whose "Pilih
// Data" reaches the picker registered in the constructor.
void TFormPembukuanPajakV2::cari()
{
    OpenChildWindow(
        QStringLiteral("fpendaftarancari"), [] { return new Tfpendaftarancari; },
        [](platform::ui::WorkWindow *w) {
            w->findChild<QLabel *>(QStringLiteral("lblpenanda"))->setText(QStringLiteral("3"));
        },
        false);
}

// Uses only the base buttons, with "Cari" as the search caption. The grid shows the return rows'
// own payment and underpayment columns and the receipt sum jumlah.
TFormPembukuanPajak::TFormPembukuanPajak(QWidget *parent)
    : TaxpayerLedgerWindow(QStringLiteral("FormPembukuanPajak"), QStringLiteral("Form Pembukuan Pajak"),
                           QStringLiteral("Cari"), parent)
{
    placeButtons({cxButton2, cxButton3, cxButton4});
    grid->setQuery(ZQdataview, {plain("BLP", "Bulan Pajak"), plain("NOSKP", "NO. SKP"), money("PAJAK", "SKPD(RP.)"),
                                dateColumn("Tgl. Setor", "HRSSP", "BLSSP", "THSSP"), money("RPSSP", "SSPD(Rp.)"),
                                plain("BLKB", "Bulan KB"), plain("NOKB", "No. KB"), money("RPKB", " SSPDKB"),
                                dateColumn("Tgl. Setor", "HRKB", "BLKB", "THKB"), money("jumlah", "SSPD(Rp.)")});
    // The labels follow the current row's register columns. They are blanked when the query is
    // closed, as clearShown does, or when it is empty.
    connect(ZQdataview, &Query::currentRowChanged, this, [this] {
        const bool any = ZQdataview->isOpen() && !ZQdataview->isEmpty();
        cxDBLabel1->setText(any ? ZQdataview->asString(QStringLiteral("BNAMA")) : QString());
        cxDBLabel2->setText(any ? ZQdataview->asString(QStringLiteral("BAL")) : QString());
    });
}

// The labels take the first row, which is current right after the rows open. The four totals sum
// PAJAK, RPSSP, RPKB and jumlah, and a NULL jumlah adds nothing.
void TFormPembukuanPajak::cariData()
{
    if (!showLedger([](const books::LedgerKey &k) { return books::OlderLedgerRows(k, false); }))
        return;
    cxDBLabel1->setText(ZQdataview->asString(QStringLiteral("BNAMA")));
    cxDBLabel2->setText(ZQdataview->asString(QStringLiteral("BAL")));
    setTotals(books::sumOf(*ZQdataview, "PAJAK"), books::sumOf(*ZQdataview, "RPSSP"), books::sumOf(*ZQdataview, "RPKB"),
              books::sumOf(*ZQdataview, "jumlah"));
}

// Prints with one fixed template, whatever month the first row has.
void TFormPembukuanPajak::cetak()
{
    if (printLedger([](const books::LedgerKey &k) { return books::OlderLedgerRows(k, true); },
                    [](const books::LedgerKey &k) { return books::OlderLedgerHeader(k.kind.ayt); }))
        PrintTemplate(QStringLiteral("PAJAK WP PERTAHUN.fr3"));
}

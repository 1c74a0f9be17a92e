/*
 * Lets a clerk find one instalment of a payment schedule by year, month, taxpayer number and
 * instalment number, price it and record its payment. A search with cari loads the instalment row
 * and the taxpayer into the boxes and remembers the key, due date, principal and interest. From
 * these, compute and recount derive the late penalty, which simpan hands to PayInstalment with the
 * slip number and dates. Saving is open only after a search finds an unpaid instalment outside
 * simulation mode. The three window classes at the end differ only in the setup they pass:
 * counter, transfer or simulation.
 */
#include "followup/InstalmentPaymentWindow.h"

#include "payments/PaymentRows.h"
#include "payments/rules/LatePayment.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "returns/ReturnWindow.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;
using Mode = followup::InstalmentWindowSetup::Mode;

namespace followup {

namespace {

// Every date box is built unparented and gets its parent when a layout takes it in.
DateBox *dateBox(const char *name, const QString &caption, bool readOnly)
{
    auto *box = named<DateBox>(nullptr, name);
    box->setCaption(caption);
    box->setReadOnly(readOnly);
    return box;
}

// A period box of two digits that hands the focus on once it is full.
QLineEdit *periodBox(const char *name)
{
    // Digits only, at most two, so "24" is read as year 24 and not as a full year.
    auto *edit = named<QLineEdit>(nullptr, name);
    platform::ui::WorkWindow::digitsOnly(edit, 2);
    return edit;
}

// Builds the column names from a prefix and the suffix, e.g. suffix "BSKP" reads THBSKP, BLBSKP
// and HRBSKP. When those parts make no valid date, the fallback is shown; its default is an
// invalid date, which leaves the box without a usable date.
void showDate(DateBox *box, const Query &row, const char *suffix, const QDate &fallback = {})
{
    auto v = [&row, suffix](const char *part) {
        return row.value(QString::fromLatin1(part) + QString::fromLatin1(suffix));
    };
    const QDate stored = DateFromParts(v("TH"), v("BL"), v("HR"));
    box->setDate(stored.isValid() ? stored : fallback);
}

// An empty result or a NULL column clears the box instead of showing 0, so a missing amount stays
// visibly blank.
void showAmount(AmountEdit *edit, const Query &row, const char *column)
{
    if (row.isEmpty() || row.isNull(QString::fromLatin1(column)))
        edit->clear();
    else
        edit->setAmount(row.asMoney(QString::fromLatin1(column)));
}

} // namespace

// The form's shape depends on the setup mode: which rows exist, where the penalty date sits, and
// whether saving and the slip number can be used.
InstalmentPaymentWindow::InstalmentPaymentWindow(const InstalmentWindowSetup &setup, QWidget *parent)
    : WorkWindow(QString::fromLatin1(setup.name), platform::ui::WindowKind::Working, parent), m_setup(setup)
{
    setWindowTitle(setup.caption);
    ZQpenyetoranangsuran = named<Query>(this, "ZQpenyetoranangsuran");
    ZQSETBPD = named<Query>(this, "ZQSETBPD");
    QVBoxLayout *page = returns::ScrollingPage(this);

    auto *search = new QGroupBox(QStringLiteral("Validasi Penyetoran"));
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    datetahun = periodBox("datetahun");
    datebulan = periodBox("datebulan");
    enopok = named<QLineEdit>(nullptr, "enopok");
    // The taxpayer number is cut to ten digits, which fits the toLongLong parse in cari.
    digitsOnly(enopok, 10);
    setoranke = named<QSpinBox>(nullptr, "setoranke");
    // The instalment number starts at 1; there is no instalment 0 to search.
    setoranke->setRange(1, 999);
    enterButton = namedButton(nullptr, setup.enterButton, setup.enterCaption);
    auto *sf = new QFormLayout(search);
    sf->addRow(lblnamaform);
    sf->addRow(QStringLiteral("Tahun"), datetahun);
    sf->addRow(QStringLiteral("Bulan"), datebulan);
    sf->addRow(QStringLiteral("Nomor Pokok"), enopok);
    sf->addRow(QStringLiteral("Setoran Ke "), setoranke);
    sf->addRow(platform::ui::buttonRow({enterButton}));
    page->addWidget(search);

    auto *details = new QGroupBox;
    auto *df = new QFormLayout(details);
    LblSptnama = named<QLabel>(nullptr, "LblSptnama");
    LblSptalamat = named<QLabel>(nullptr, "LblSptalamat");
    cxButtonEdit1 = namedEdit(nullptr, "cxButtonEdit1", true);
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    dateskp = dateBox("dateskp", QStringLiteral("Tanggal SKP-A"), true);
    datebatasskp = dateBox("datebatasskp", QStringLiteral("Batas"), true);
    NOSKP = namedEdit(nullptr, "NOSKP", true);
    RPSKP = returns::AmountField("RPSKP", QStringLiteral("Jumlah Pajak"), true);
    cxDateSTPD = dateBox("cxDateSTPD", QStringLiteral("Tangal Setor"), true);
    RPANG = returns::AmountField("RPANG", setup.principalCaption, true);
    RPBUNGA = returns::AmountField("RPBUNGA", QStringLiteral("Bunga"), true);
    cxrptotalpokok = returns::AmountField("cxrptotalpokok", QStringLiteral("Jumlah Pokok"), true);
    cxrpdenda = returns::AmountField("cxrpdenda", QStringLiteral("Denda"), true);
    cxrptotalsetoran = returns::AmountField("cxrptotalsetoran", QStringLiteral("Total Setoran"), true);
    NOSET = namedEdit(nullptr, "NOSET");
    NOSET->setMaxLength(30);
    cxDateEdit1 = dateBox("cxDateEdit1", QStringLiteral("Tanggal Entry SSPD"), false);
    cxDateEdit2 = dateBox("cxDateEdit2", QStringLiteral("Tanggal Hitung Denda"), false);
    Label42 = named<QLabel>(nullptr, "Label42");
    Label42->setText(QStringLiteral("Sudah Pernah Dibayar"));
    Label42->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    Label42->hide();
    df->addRow(QStringLiteral("Nama"), LblSptnama);
    df->addRow(QStringLiteral("Alamat"), LblSptalamat);
    df->addRow(QStringLiteral("Rekening"), cxButtonEdit1);
    df->addRow(QStringLiteral("Jenis Pajak"), lblrekening);
    df->addRow(QStringLiteral("Tanggal SKP-A"), dateskp);
    df->addRow(QStringLiteral("Batas"), datebatasskp);
    df->addRow(QStringLiteral("Nomor Kohir"), NOSKP);
    df->addRow(QStringLiteral("Jumlah Pajak"), RPSKP);
    df->addRow(QStringLiteral("Tangal Setor"), cxDateSTPD);
    df->addRow(setup.principalCaption, RPANG);
    df->addRow(QStringLiteral("Bunga"), RPBUNGA);
    // RPDENDA exists only in transfer mode and stays null otherwise, so clearShown and cari check
    // it before use.
    if (setup.mode == Mode::Transfer) {
        RPDENDA = returns::AmountField("RPDENDA", QStringLiteral("Denda"), true);
        df->addRow(QStringLiteral("Denda"), RPDENDA);
    }
    df->addRow(QStringLiteral("Jumlah Pokok"), cxrptotalpokok);
    // Outside simulation the penalty date comes before the penalty it drives; in simulation it is
    // moved below the total.
    if (setup.mode != Mode::Simulation)
        df->addRow(QStringLiteral("Tanggal Hitung Denda"), cxDateEdit2);
    df->addRow(QStringLiteral("Denda"), cxrpdenda);
    df->addRow(QStringLiteral("Total Setoran"), cxrptotalsetoran);
    if (setup.mode == Mode::Simulation)
        df->addRow(QStringLiteral("Tanggal Hitung Denda"), cxDateEdit2);
    df->addRow(QStringLiteral("Nomor Setoran"), NOSET);
    df->addRow(QStringLiteral("Tanggal Entry SSPD"), cxDateEdit1);
    df->addRow(Label42);
    page->addWidget(details);
    page->addStretch();

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak SSPD Angsuran"));
    // The button row goes into the window's own layout, not the scrolling page, so it stays
    // visible while the page scrolls.
    static_cast<QVBoxLayout *>(layout())->addLayout(platform::ui::buttonRow({btsimpan, btcetak, btkeluar}));
    // Saving starts closed and is opened only by setOpen(true) after a search finds an unpaid
    // instalment.
    btsimpan->setEnabled(false);
    btcetak->hide();
    // Simulation hides saving and locks the slip number, so nothing can be typed for storing.
    if (setup.mode == Mode::Simulation) {
        btsimpan->hide();
        NOSET->setEnabled(false);
    }

    // Hands the focus from year to month to taxpayer number once each box holds two digits.
    connect(datetahun, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.size() == 2)
            datebulan->setFocus();
    });
    connect(datebulan, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.size() == 2)
            enopok->setFocus();
    });
    keepEnter(enopok);
    connect(enterButton, &QPushButton::clicked, this, &InstalmentPaymentWindow::cari);
    connect(enopok, &QLineEdit::returnPressed, this, &InstalmentPaymentWindow::cari);
    connect(btsimpan, &QPushButton::clicked, this, &InstalmentPaymentWindow::simpan);
    connect(btcetak, &QPushButton::clicked, this, &InstalmentPaymentWindow::cetak);
    connect(btkeluar, &QPushButton::clicked, this, &InstalmentPaymentWindow::closeWindow);
    // Only finishing an edit of the penalty date reprices; the entry date in cxDateEdit1 does not
    // change any amount.
    connect(cxDateEdit2, &QLineEdit::editingFinished, this, &InstalmentPaymentWindow::recount);
}

InstalmentPaymentWindow::~InstalmentPaymentWindow() = default;

void InstalmentPaymentWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Checked on every show, so the reprint button follows the operator logged in at that moment;
    // only one operator name sees it.
    btcetak->setVisible(shellState().OperatorName == QLatin1String("kolbandir"));
}

void InstalmentPaymentWindow::setOpen(bool open)
{
    // Simulation can never open saving, whatever the caller asks.
    m_open = open && m_setup.mode != Mode::Simulation;
    btsimpan->setEnabled(m_open);
}

void InstalmentPaymentWindow::clearShown()
{
    for (QLabel *label : {LblSptnama, LblSptalamat, lblrekening})
        label->clear();
    for (QLineEdit *edit : {cxButtonEdit1, NOSKP, NOSET})
        edit->clear();
    for (AmountEdit *edit : {RPSKP, RPANG, RPBUNGA, cxrptotalpokok, cxrpdenda, cxrptotalsetoran})
        edit->clear();
    // RPDENDA is null outside transfer mode.
    if (RPDENDA)
        RPDENDA->clear();
    // Cleared so that an earlier search's account name cannot reach the next payment's audit row.
    m_accountName.clear();
}

void InstalmentPaymentWindow::cari()
{
    Label42->hide();
    setOpen(false);
    m_found = false;
    clearShown();
    // One flag per field; if any of year, month or number fails to parse, the query is not opened
    // and the search ends as not found.
    bool ok[3] = {};
    m_key.thp = datetahun->text().trimmed().toInt(&ok[0]);
    m_key.blp = datebulan->text().trimmed().toInt(&ok[1]);
    m_key.nopok = enopok->text().trimmed().toLongLong(&ok[2]);
    m_key.ke = setoranke->value();
    // Closed first, so a failed parse cannot leave the last search's row open and counted as
    // found.
    ZQpenyetoranangsuran->close();
    if (ok[0] && ok[1] && ok[2])
        OpenInstalment(*ZQpenyetoranangsuran, m_key);
    if (!ZQpenyetoranangsuran->isOpen() || ZQpenyetoranangsuran->isEmpty()) {
        Messages::show(InstalmentNotFound);
        return;
    }
    const Query &inst = *ZQpenyetoranangsuran;
    m_found = true;
    // The server's clock is read once for the whole search.
    const QDateTime now = ServerNow();
    // The entry date starts as today on the server's clock, not the workstation's.
    cxDateEdit1->setDate(now.date());
    Query taxpayer;
    payments::OpenTaxpayer(taxpayer, m_key.nopok);
    showDate(datebatasskp, inst, "BSKP");
    // A row with no stored payment date shows today as the payment date.
    showDate(cxDateSTPD, inst, "SET", now.date());
    showDate(dateskp, inst, "SKP");
    // The due date (the BSKP parts) is the start from which CountLateMonths counts the penalty
    // months.
    m_due = DateFromParts(inst.value(QStringLiteral("THBSKP")), inst.value(QStringLiteral("BLBSKP")),
                          inst.value(QStringLiteral("HRBSKP")));
    if (!taxpayer.isEmpty()) {
        LblSptnama->setText(taxpayer.asString(QStringLiteral("BNAMA")));
        LblSptalamat->setText(taxpayer.asString(QStringLiteral("BAL")));
        Query account;
        FindTaxAccount(account, taxpayer);
        if (!account.isEmpty()) {
            m_accountName = account.asString(QStringLiteral("NMREK"));
            lblrekening->setText(m_accountName);
            cxButtonEdit1->setText(account.asString(QStringLiteral("rekening")));
        }
    }
    NOSKP->setText(inst.asString(QStringLiteral("NOSKP")));
    NOSET->setText(inst.asString(QStringLiteral("NOSET")));
    showAmount(RPSKP, inst, "RPSKP");
    showAmount(RPANG, inst, "RPANG");
    showAmount(RPBUNGA, inst, "RPBUNGA");
    if (RPDENDA)
        showAmount(RPDENDA, inst, "RPDENDA");
    m_principal = inst.asMoney(QStringLiteral("RPANG"));
    m_interest = inst.asMoney(QStringLiteral("RPBUNGA"));

    // A paid instalment stops here: saving stays closed and no penalty is counted to today.
    if (InstalmentIsPaid(inst)) {
        Messages::show(InstalmentPaid);
        Label42->show();
        // Outside transfer mode the instalment's own order holds what was actually charged:
        // interest BUSKP plus principal RPSKP, and penalty DDSKP. With no order row, the totals
        // stay cleared.
        if (m_setup.mode != Mode::Transfer) {
            OpenInstalmentOrder(*ZQSETBPD, m_key);
            if (!ZQSETBPD->isEmpty()) {
                const Money interest = ZQSETBPD->asMoney(QStringLiteral("BUSKP")),
                            principal = ZQSETBPD->asMoney(QStringLiteral("RPSKP")),
                            penalty = ZQSETBPD->asMoney(QStringLiteral("DDSKP"));
                showAmounts(principal + interest, penalty);
            }
        }
        return;
    }
    // The penalty is first counted to today; the clerk can pick another date and recount.
    cxDateEdit2->setDate(now.date());
    compute(now.date());
    // setOpen ignores this in simulation, so the focus moves to the slip number only where a slip
    // can be stored.
    setOpen(true);
    if (m_open)
        NOSET->setFocus();
}

void InstalmentPaymentWindow::showAmounts(const Money &principalAndInterest, const Money &penalty)
{
    // The penalty is kept apart from the boxes, so simpan stores exactly the figure last shown.
    m_penalty = penalty;
    cxrptotalpokok->setAmount(principalAndInterest);
    cxrpdenda->setAmount(penalty);
    cxrptotalsetoran->setAmount(principalAndInterest + penalty);
}

void InstalmentPaymentWindow::compute(const QDate &penaltyDate)
{
    const Money base = m_principal + m_interest;
    // The base is principal plus interest, e.g. 1,000,000 and 20,000 give 1,020,000. The penalty
    // on that base comes from the months late from m_due to the picked date, and the total is base
    // plus penalty.
    showAmounts(base, InstalmentPenalty(base, CountLateMonths(m_due, penaltyDate)));
}

void InstalmentPaymentWindow::recount()
{
    // Before a search finds an instalment there is no principal or due date to price.
    if (!m_found)
        return;
    QDate picked;
    // An unreadable or cleared date keeps the penalty last shown.
    if (!cxDateEdit2->read(&picked) || !picked.isValid())
        return;
    compute(picked);
}

void InstalmentPaymentWindow::simpan()
{
    // Closed when no unpaid instalment is loaded or in simulation, so a click then does nothing.
    if (!m_open)
        return;
    InstalmentPayment p;
    p.key = m_key;
    p.channel = m_setup.mode == Mode::Transfer ? InstalmentChannel::Transfer : InstalmentChannel::Counter;
    p.slipNumber = NOSET->text().trimmed();
    // An empty slip number is refused here, before any database work.
    if (p.slipNumber.isEmpty()) {
        Messages::show(SlipNumberMissing);
        platform::ui::focusField(NOSET);
        return;
    }
    // Either date failing to read stops the save; the DateBox handles that date itself.
    if (!cxDateEdit1->read(&p.entryDate) || !cxDateSTPD->read(&p.paidOn))
        return;
    // The penalty stored is the one shown, counted to the date in "Tanggal Hitung Denda", not one
    // counted again now.
    p.penalty = m_penalty;
    p.accountName = m_accountName;
    const QString refusal = PayInstalment(p);
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        // If the instalment turned out to be paid already, saving closes; any other refusal leaves
        // it open so the clerk can correct and try again.
        if (refusal == InstalmentPaid)
            setOpen(false);
        return;
    }
    // After a stored payment the window closes saving and prints the slip straight away.
    setOpen(false);
    cetak();
}

void InstalmentPaymentWindow::cetak()
{
    ShellHost *main = ShellHost::instance();
    // Printing needs the shell's report queries and a found instalment; otherwise nothing happens.
    if (!main || !m_found)
        return;
    // The report query is closed before its statement and parameters are replaced.
    main->ZQreport->close();
    // The register row first: the slip names the taxpayer as registered today.
    BoundStatement(QStringLiteral("SELECT w.*, a.*, (SELECT MIN(r.NMREK) FROM \"tblrek\" r WHERE r.PEND = a.PEND AND "
                                  "r.PAD = a.PAD AND r.PJK = a.PJK AND r.AYT = a.AYT AND r.JEN = a.JEN) AS NMREK "
                                  "FROM \"angsur\" a INNER JOIN \"wpr\" w ON w.NOPOK = a.NOPOK "
                                  "WHERE w.NOPOK = :p0 AND a.THP = :p1 AND a.BLP = :p2 AND a.KE = :p3"),
                   {m_key.nopok, m_key.thp, m_key.blp, m_key.ke})
        .applyTo(*main->ZQreport);
    main->ZQreport->open();
    // Amounts are read from the boxes, so the slip prints what the clerk saw, including a penalty
    // counted to a picked date.
    std::optional<Money> interest, penalty, total;
    RPBUNGA->read(interest);
    cxrpdenda->read(penalty);
    cxrptotalsetoran->read(total);
    // An empty box prints as zero.
    auto plain = [](const std::optional<Money> &m) { return m.value_or(Money()).toDecimal(); };
    main->ZQvreport->close();
    // The header row gives the slip template its fixed values: the kind "ANGS", the account name
    // "OK", the basis "skpd-a" and the three amounts.
    HeaderRow({QStringLiteral("TGLSKP"), QStringLiteral("NMREK"), QStringLiteral("BUNGA"), QStringLiteral("DENDA"),
               QStringLiteral("TOTPJK"), QStringLiteral("berdasar")},
              {QStringLiteral("ANGS"), QStringLiteral("OK"), plain(interest), plain(penalty), plain(total),
               QStringLiteral("skpd-a")})
        .applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    // Both report queries must be open before the template is printed, since it reads from them.
    PrintTemplate(m_setup.slipTemplate);
}

} // namespace followup

// The counter window, with the default enter button and captions.
TFormEntryAngsuranv2::TFormEntryAngsuranv2(QWidget *parent)
    : InstalmentPaymentWindow({"FormEntryAngsuranv2", QStringLiteral("Form Entry Angsuran"), Mode::Counter,
                               QStringLiteral("sspdAngsur.fr3")},
                              parent)
{}

namespace {

// Transfer mode changes the enter button's name and caption and the principal caption, besides the
// mode and template.
followup::InstalmentWindowSetup transferSetup()
{
    followup::InstalmentWindowSetup s{"FormEntryAngsuranTransferv2", QStringLiteral("Form Entry Angsuran Transfer"),
                                      Mode::Transfer, QStringLiteral("sspdAngsur_new.fr3")};
    s.enterButton = "cxButton2";
    s.enterCaption = QStringLiteral("&Enter>>");
    s.principalCaption = QStringLiteral("Jumlah Setoran");
    return s;
}

} // namespace

TFormEntryAngsuranTransferv2::TFormEntryAngsuranTransferv2(QWidget *parent)
    : InstalmentPaymentWindow(transferSetup(), parent)
{}

// The simulation uses the counter's slip template; setOpen keeps its saving closed.
TFormSimulasiEntryAngsuran::TFormSimulasiEntryAngsuran(QWidget *parent)
    : InstalmentPaymentWindow({"FormSimulasiEntryAngsuran", QStringLiteral("Form Simulasi Entry Angsuran"),
                               Mode::Simulation, QStringLiteral("sspdAngsur.fr3")},
                              parent)
{}

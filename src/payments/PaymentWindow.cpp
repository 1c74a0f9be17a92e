/*
 * Implements a window where a clerk finds a tax return row by period, basis and taxpayer number,
 * sees its documents and charges, then records and prints a payment. The constructor lays out a
 * search group and a payment group, binds row columns to fields and wires keys and buttons.
 * showEvent fixes the server date once. cari loads the row, taxpayer and account, then either
 * shows the row as already paid or computes charges and opens it. simpan checks the slip numbers
 * and dates, recounts the charges, stores the payment and prints the slip. The flags m_open,
 * m_found and m_turnoverLow decide what updateSave, simpan and cetak allow.
 */
#include "payments/PaymentWindow.h"

#include "payments/SlipHeader.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/AmountInWordsReport.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <limits>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::buttonRow;
using platform::ui::DateBox;
using platform::ui::focusField;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;
using platform::ui::namedList;

namespace payments {

namespace {

// Shown when the basis combo holds no text that BasisFromText accepts.
const QString NoBasis = QStringLiteral("Jenis Setoran Harap Dipilih Dulu...!!!");

// The refusals of a save that leave the row open: the clerk mends the field and saves again.
bool isFieldRefusal(const QString &refusal)
{
    // Any other refusal returned by store closes and locks the row in simpan.
    return refusal == refusal::NoSlipNumber || refusal == refusal::NoSlipEntryDate || refusal == refusal::NoReceiptDate;
}

AmountEdit *amountField(const char *name, const QString &caption)
{
    auto *edit = named<AmountEdit>(nullptr, name);
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A read-only display of the row.
template <class T> T *shown(T *control)
{
    control->setReadOnly(true);
    return control;
}

} // namespace

PaymentWindow::PaymentWindow(const QString &name, const PaymentWindowSetup &setup, QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::Working, parent), m_setup(setup), m_binder(this)
{
    setWindowTitle(setup.caption);
    // Fallback row query, used by returnRow only when there is no data module.
    m_ownRow = named<Query>(this, "ZQpenyetoranbaris");
    ZQpenyetoranview = named<Query>(this, "ZQpenyetoranview");

    auto *scroll = named<QScrollArea>(this, "ScrollBox1");
    scroll->setWidgetResizable(true);
    scroll->verticalScrollBar()->setSingleStep(10);
    auto *content = named<QWidget>(nullptr, "scrollcontent");
    auto *column = new QVBoxLayout(content);

    // The search: period, basis and taxpayer.
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    // The form title is bold and six points larger than the default font.
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    lblnmtabel = named<QLabel>(nullptr, "lblnmtabel");
    // Never shown. Its text is the table name that typedKey reads into the key.
    lblnmtabel->hide();
    auto *search = namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Validasi Penyetoran"));
    datetahun = named<QLineEdit>(nullptr, "datetahun");
    datebulan = named<QLineEdit>(nullptr, "datebulan");
    datehari = named<QLineEdit>(nullptr, "datehari");
    // Each period part takes two digits. The textEdited handlers below move focus once two are
    // typed.
    for (QLineEdit *e : {datetahun, datebulan, datehari}) {
        digitsOnly(e, 2);
        e->setMaximumWidth(50);
    }
    cxhari = named<QCheckBox>(nullptr, "cxhari");
    Label15 = named<QLabel>(nullptr, "Label15");
    Label15->setText(QStringLiteral("Tanggal"));
    cxComboBox1 = namedList(nullptr, "cxComboBox1", setup.bases);
    cxComboBox1->setPlaceholderText(QStringLiteral("====Pilih Item===="));
    // Starts with no basis selected, so a search without a choice fails with NoBasis.
    cxComboBox1->setCurrentIndex(-1);
    enopok = named<QLineEdit>(nullptr, "enopok");
    digitsOnly(enopok);
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("Enter >>"));
    dayRow = new QHBoxLayout;
    dayRow->addWidget(cxhari);
    dayRow->addWidget(Label15);
    dayRow->addWidget(datehari);
    dayRow->addStretch();
    Labelbulan = named<QLabel>(nullptr, "Labelbulan");
    Labelbulan->setText(QStringLiteral("Bulan"));
    auto *fs = searchForm = new QFormLayout(search);
    fs->addRow(lblnamaform);
    fs->addRow(lblnmtabel);
    fs->addRow(QStringLiteral("Tahun"), datetahun);
    fs->addRow(Labelbulan, datebulan);
    fs->addRow(dayRow);
    fs->addRow(QStringLiteral("Jenis Setoran"), cxComboBox1);
    auto *number = new QHBoxLayout;
    number->addWidget(enopok);
    number->addWidget(cxButton1);
    fs->addRow(QStringLiteral("Nomor Pokok"), number);

    // The payment: the row's documents, then this payment.
    cxGroupBox2 = namedGroup(nullptr, "cxGroupBox2", setup.paymentGroupTitle);
    cxDBLabel1 = named<QLabel>(nullptr, "cxDBLabel1");
    cxDBLabel2 = named<QLabel>(nullptr, "cxDBLabel2");
    cxButtonEdit1 = shown(named<QLineEdit>(nullptr, "cxButtonEdit1"));
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    dateentryspt = shown(named<DateBox>(nullptr, "dateentryspt"));
    datebatasspt = shown(named<DateBox>(nullptr, "datebatasspt"));
    cxDBTextEdit1 = shown(named<QLineEdit>(nullptr, "cxDBTextEdit1"));
    cxDBCurrencyEdit1 = shown(amountField("cxDBCurrencyEdit1", QStringLiteral("Bunga")));
    cxDBCurrencyEdit2 = shown(amountField("cxDBCurrencyEdit2", QStringLiteral("Ketetapan")));
    cxDateSTPD = shown(named<DateBox>(nullptr, "cxDateSTPD"));
    cxDBTextEdit2 = shown(named<QLineEdit>(nullptr, "cxDBTextEdit2"));
    cxDBCurrencyEdit3 = shown(amountField("cxDBCurrencyEdit3", QStringLiteral("Bunga")));
    cxDBCurrencyEdit4 = shown(amountField("cxDBCurrencyEdit4", QStringLiteral("Denda")));
    cxDBCurrencyEdit5 = shown(amountField("cxDBCurrencyEdit5", QStringLiteral("Tagihan Pajak")));
    cxDateKB = shown(named<DateBox>(nullptr, "cxDateKB"));
    cxDBTextEdit3 = shown(named<QLineEdit>(nullptr, "cxDBTextEdit3"));
    cxDBCurrencyEdit6 = shown(amountField("cxDBCurrencyEdit6", QStringLiteral("Bunga")));
    cxDBCurrencyEdit7 = shown(amountField("cxDBCurrencyEdit7", QStringLiteral("Denda")));
    cxDBCurrencyEdit8 = shown(amountField("cxDBCurrencyEdit8", QStringLiteral("Tagihan SKPDKB")));
    // setEditable always disables this choice, so its value comes only from the row or from the
    // setup's default place.
    cxDBComboBox1 = namedList(nullptr, "cxDBComboBox1", {QStringLiteral("B"), QStringLiteral("K")});
    cxDBComboBox1->setToolTip(QStringLiteral("B=BKP,   K=KAS Daerah"));
    cxDateEdit3 = named<DateBox>(nullptr, "cxDateEdit3");
    cxrpbunga = shown(amountField("cxrpbunga", QStringLiteral("Bunga")));
    cxrpdenda = shown(amountField("cxrpdenda", QStringLiteral("Denda")));
    // The trimmed caption names the field in messages; the grid label below uses the caption
    // untrimmed.
    cxDBCurrencyEdit10 = shown(amountField("cxDBCurrencyEdit10", setup.principalCaption.trimmed()));
    cxrptotalsetoran = shown(amountField("cxrptotalsetoran", QStringLiteral("Total Setoran")));
    cxDBMaskEdit1 = named<QLineEdit>(nullptr, "cxDBMaskEdit1");
    cxDBMaskEdit2 = named<QLineEdit>(nullptr, "cxDBMaskEdit2");
    cxDBMaskEdit3 = named<QLineEdit>(nullptr, "cxDBMaskEdit3");
    cxDateEdit2 = named<DateBox>(nullptr, "cxDateEdit2");
    cxComboBox2 = namedList(nullptr, "cxComboBox2", {QStringLiteral("S"), QStringLiteral("C")});
    cxComboBox2->setToolTip(QStringLiteral("S=SSP,   C=Cetak Ulang"));
    cxDateEdit1 = named<DateBox>(nullptr, "cxDateEdit1");
    Label42 = named<QLabel>(nullptr, "Label42");
    Label42->setText(setup.paidCaption);
    QFont paid = Label42->font();
    paid.setBold(true);
    Label42->setFont(paid);
    Label42->setStyleSheet(QStringLiteral("color: red;"));
    // Stays hidden until showPaid marks the row as already paid.
    Label42->hide();

    auto *grid = new QGridLayout(cxGroupBox2);
    int r = 0;
    // Each caption/widget pair takes two grid columns of row r, then r advances. Three pairs fill
    // columns 0 to 5, which is why Label42 spans six columns below.
    auto line = [&](std::initializer_list<std::pair<QString, QWidget *>> cells) {
        int c = 0;
        for (const auto &[caption, widget] : cells) {
            grid->addWidget(new QLabel(caption), r, c++);
            grid->addWidget(widget, r, c++);
        }
        ++r;
    };
    line({{QStringLiteral("Nama"), cxDBLabel1}});
    line({{QStringLiteral("Alamat"), cxDBLabel2}});
    line({{QStringLiteral("Rekening"), cxButtonEdit1}, {QStringLiteral("Jenis Pajak"), lblrekening}});
    line({{QStringLiteral("Tanggal SPT"), dateentryspt}, {QStringLiteral("Batas"), datebatasspt}});
    line({{QStringLiteral("Nomor Kohir"), cxDBTextEdit1},
          {QStringLiteral("Bunga"), cxDBCurrencyEdit1},
          {QStringLiteral("Ketetapan"), cxDBCurrencyEdit2}});
    line({{QStringLiteral("Tanggal STPD"), cxDateSTPD},
          {QStringLiteral("Nomor STPD"), cxDBTextEdit2},
          {QStringLiteral("Bunga"), cxDBCurrencyEdit3}});
    line({{QStringLiteral("Denda"), cxDBCurrencyEdit4}, {QStringLiteral("Tagihan Pajak"), cxDBCurrencyEdit5}});
    line({{QStringLiteral("Tanggal SKPDKB"), cxDateKB},
          {QStringLiteral("Nomor SKPDKB"), cxDBTextEdit3},
          {QStringLiteral("Bunga"), cxDBCurrencyEdit6}});
    line({{QStringLiteral("Denda"), cxDBCurrencyEdit7}, {QStringLiteral("Tagihan SKPDKB"), cxDBCurrencyEdit8}});
    line({{QStringLiteral("Tempat Setor"), cxDBComboBox1}, {QStringLiteral("Tanggal Setor"), cxDateEdit3}});
    line({{QStringLiteral("Bunga"), cxrpbunga},
          {QStringLiteral("Denda"), cxrpdenda},
          {setup.principalCaption, cxDBCurrencyEdit10}});
    line({{QStringLiteral("Total Setoran"), cxrptotalsetoran}});
    line({{QStringLiteral("Nomor SSPD"), cxDBMaskEdit1},
          {QStringLiteral("Nomor SSSPD STP"), cxDBMaskEdit2},
          {QStringLiteral("Nomor SSPDKB"), cxDBMaskEdit3}});
    // Without a penalty date caption the penalty date box still exists, parented and hidden,
    // because recompute and simpan read it. It then holds the default date that cari sets.
    if (setup.penaltyDateCaption.isEmpty()) {
        // Counted to the date of the search, which the clerk does not pick.
        line({{QStringLiteral("Tanggal Entry SSPD"), cxDateEdit2}, {QStringLiteral("Cetak"), cxComboBox2}});
        cxDateEdit1->setParent(cxGroupBox2);
        cxDateEdit1->hide();
    } else {
        line({{QStringLiteral("Tanggal Entry SSPD"), cxDateEdit2},
              {QStringLiteral("Cetak"), cxComboBox2},
              {setup.penaltyDateCaption, cxDateEdit1}});
    }
    grid->addWidget(Label42, r, 0, 1, 6);
    // The payment group stays hidden until a search opens a row or finds it paid.
    cxGroupBox2->hide();

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak SSPD Pajak"));
    column->addWidget(search);
    column->addWidget(cxGroupBox2);
    column->addStretch();
    scroll->setWidget(content);
    // The form scrolls; the buttons stay in view below it.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    outer->addLayout(buttonRow({btsimpan, btcetak, btkeluar}));

    // The row's columns shown in the payment group; the slip numbers are what the clerk types.
    platform::ui::FormBinder &f = m_binder;
    // m_binder.load fills these fields from the row in cari, and m_binder.save checks them in
    // simpan.
    f.dateParts(dateentryspt, "ESPT", "Tanggal SPT");
    f.dateParts(datebatasspt, "BSPT", "Batas");
    f.text(cxDBTextEdit1, "NOSPT", "Nomor Kohir", 30);
    f.dateParts(cxDateSTPD, "STP", "Tanggal STPD");
    f.text(cxDBTextEdit2, "NOSTP", "Nomor STPD", 30);
    f.dateParts(cxDateKB, "KB", "Tanggal SKPDKB");
    f.text(cxDBTextEdit3, "NOKB", "Nomor SKPDKB", 30);
    f.choice(cxDBComboBox1, "TPSET", "Tempat Setor");
    f.text(cxDBMaskEdit1, "NOSSP", "Nomor SSPD", 30);
    f.text(cxDBMaskEdit2, "NOSSTP", "Nomor SSSPD STP", 30);
    f.text(cxDBMaskEdit3, "NOSKB", "Nomor SSPDKB", 30);

    // Keys: each part of the period moves on when full; Enter in the number
    // searches; Enter in the slip entry or penalty date goes to the buttons.
    connect(datetahun, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.size() == 2)
            datebulan->setFocus();
    });
    connect(datebulan, &QLineEdit::textEdited, this, [this](const QString &t) {
        // The day field is skipped when it is not visible, and focus goes straight to the basis.
        if (t.size() == 2)
            (datehari->isVisibleTo(this) ? static_cast<QWidget *>(datehari) : cxComboBox1)->setFocus();
    });
    connect(datehari, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.size() == 2)
            cxComboBox1->setFocus();
    });
    keepEnter(enopok);
    // Enter in the taxpayer number runs the search, as the Enter button does.
    connect(enopok, &QLineEdit::returnPressed, this, &PaymentWindow::cari);
    for (DateBox *box : {cxDateEdit2, cxDateEdit1}) {
        keepEnter(box);
        // Enter only moves focus to the save button; it does not save.
        connect(box, &QLineEdit::returnPressed, btsimpan, qOverload<>(&QWidget::setFocus));
    }
    // A penalty date picked: the charges again, counted to it.
    connect(cxDateEdit1, &QLineEdit::editingFinished, this, [this] {
        // Edits are ignored while no row is open, so no charges are counted for a closed or paid
        // row.
        if (!m_open)
            return;
        notePenaltyDate();
        // penaltyRecounted runs only when the recount succeeded and the date was edited or differs
        // from the default set by the search.
        if (recompute() && m_penaltyDatePicked)
            penaltyRecounted();
    });
    connect(cxButton1, &QPushButton::clicked, this, &PaymentWindow::cari);
    connect(btsimpan, &QPushButton::clicked, this, &PaymentWindow::simpan);
    connect(btcetak, &QPushButton::clicked, this, &PaymentWindow::cetak);
    connect(btkeluar, &QPushButton::clicked, this, &PaymentWindow::keluar);
    updateSave();
}

PaymentWindow::~PaymentWindow() = default;

// When a data module exists its shared query is used; otherwise the window's own query is.
Query *PaymentWindow::returnRow() const { return dm() ? dm()->ZQpenyetoran : m_ownRow; }

QDate PaymentWindow::defaultPenaltyDate() const
{
    QDate entry;
    // The slip entry date is used only when the setup asks for it and the box reads as a valid
    // date. Otherwise the server date of the search is used.
    if (m_setup.penaltyToEntryDate && cxDateEdit2->readDate(&entry) && entry.isValid())
        return entry;
    return m_today;
}

std::optional<Charges> PaymentWindow::chargesOf(Basis basis, const Query &row, const QDate &penaltyDate)
{
    return ChargesOf(basis, m_setup.channel, DocumentAmountsOf(row), penaltyDate);
}

QString PaymentWindow::store(const Payment &payment, BookedPayment *booked) { return PayReturn(payment, booked); }

void PaymentWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // m_today is invalid only before the first show, so later shows leave the fields as the clerk
    // left them.
    if (m_today.isValid())
        return;
    m_today = ServerNow().date();
    for (DateBox *box : {cxDateEdit3, cxDateEdit2, cxDateEdit1})
        box->setDate(m_today);
    cxGroupBox2->hide();
    // The reprint button is visible only for one particular operator name.
    btcetak->setVisible(shellState().OperatorName == QLatin1String("kolbandir"));
    datetahun->setFocus();
}

QString PaymentWindow::paidRefusal(const Query &row) const
{
    // For SKPDKB, payment is judged by UnderpaymentPaid. For the other bases a row counts as paid
    // when RPSSP is above zero; an RPSSP of 0 is unpaid.
    if (m_basis == Basis::Skpdkb)
        return UnderpaymentPaid(m_key, row) ? refusal::UnderpaymentAlreadyPaid : QString();
    return row.asMoney(QStringLiteral("RPSSP")).sign() > 0 ? refusal::AlreadyPaid : QString();
}

std::optional<Charges> PaymentWindow::bookedCharges(const Query &row) const
{
    return BookedCharges(m_key, m_basis, row);
}

QString PaymentWindow::slipMonth() const { return QString::number(m_key.blp); }

std::optional<qint64> PaymentWindow::readKeyPart(QLineEdit *field, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = field->text().trimmed().toLongLong(&ok);
    // The range is inclusive at both ends and applies to the trimmed text.
    if (ok && value >= low && value <= high)
        return value;
    // A small range is said; a taxpayer number is any number.
    const QString range =
        high < 100
            ? QStringLiteral(" (%1 sampai %2)").arg(low, 2, 10, QLatin1Char('0')).arg(high, 2, 10, QLatin1Char('0'))
            : QString();
    refuse(QStringLiteral("%1 Harap Diisi Dengan Benar%2...!!!").arg(platform::ui::fieldCaption(field), range));
    focusField(field);
    return std::nullopt;
}

std::optional<ReturnKey> PaymentWindow::typedKey()
{
    ReturnKey key;
    key.table = lblnmtabel->text().trimmed();
    // Fields are read in form order, so the first bad one gets the message and the focus.
    const std::optional<qint64> year = readKeyPart(datetahun, 0, 99);
    if (!year)
        return std::nullopt;
    const std::optional<qint64> month = readKeyPart(datebulan, 1, 12);
    if (!month)
        return std::nullopt;
    // The day stays 0 unless the day checkbox is visible and checked.
    std::optional<qint64> day = 0;
    if (cxhari->isVisibleTo(this) && cxhari->isChecked()) {
        day = readKeyPart(datehari, 1, 31);
        if (!day)
            return std::nullopt;
    }
    const std::optional<qint64> nopok = readKeyPart(enopok, 0, std::numeric_limits<qint64>::max());
    if (!nopok)
        return std::nullopt;
    key.thp = int(*year);
    key.blp = int(*month);
    key.hrp = int(*day);
    key.nopok = *nopok;
    // The table name is checked only after every typed part has parsed.
    if (!IsReturnTableName(key.table)) {
        refuse(refusal::UnknownTable);
        return std::nullopt;
    }
    return key;
}

void PaymentWindow::refuse(const QString &message)
{
    // A refusal closes the row and hides the payment group before the message shows, so nothing
    // stale stays saveable.
    m_open = false;
    m_found = false;
    cxGroupBox2->hide();
    updateSave();
    Messages::information(message);
}

void PaymentWindow::cari()
{
    // All state is reset before any check, so a failed search leaves no open row and no old
    // charges on screen.
    m_open = false;
    m_found = false;
    m_turnoverLow = false;
    m_charges = Charges();
    Label42->hide();
    showCharges(Charges());
    updateSave();

    const std::optional<ReturnKey> key = typedKey();
    if (!key)
        return;
    const std::optional<Basis> basis = BasisFromText(cxComboBox1->currentText());
    if (!basis) {
        refuse(NoBasis);
        return;
    }
    m_key = *key;
    m_basis = *basis;
    // The server date is taken again on each search and used for the receipt and penalty defaults.
    m_today = ServerNow().date();

    Query *row = returnRow();
    // Of the advertisement rows a search may find (a yearly row of any day,
    // rows of several kinds), the first in this order is the one paid.
    row->setSql(QStringLiteral("SELECT * FROM \"%1\"").arg(m_key.table) + RowCondition(m_key) +
                (m_key.location ? QStringLiteral(" ORDER BY HRP, KDRE") : QString()));
    BindKey(*row, m_key);
    row->open();
    if (row->isEmpty()) {
        refuse(refusal::RowNotFound);
        return;
    }
    // From here the key comes from the found row itself, so saving and printing use the row's own
    // values.
    m_key = ExactKeyOf(m_key, *row);
    // Low turnover does not stop the search. It sets m_turnoverLow, which keeps saving off in
    // updateSave and simpan.
    if (m_setup.turnoverFloor &&
        BelowRestaurantTurnoverFloor(m_key.table, m_basis, row->asMoney(QStringLiteral("RPOMZ")))) {
        m_turnoverLow = true;
        Messages::information(refusal::RestaurantTurnover);
    }
    ZQpenyetoranview->setSql(QStringLiteral("SELECT * FROM \"wpr\" WHERE NOPOK = :nopok"));
    ZQpenyetoranview->bind(QStringLiteral("nopok"), m_key.nopok);
    ZQpenyetoranview->open();
    if (ZQpenyetoranview->isEmpty()) {
        refuse(refusal::TaxpayerNotFound);
        return;
    }

    // The taxpayer (the owner for the land and building acquisition duty) and the tax's account.
    const bool duty = m_key.table == QLatin1String("spttb");
    cxDBLabel1->setText(ZQpenyetoranview->asString(duty ? QStringLiteral("PNAMA") : QStringLiteral("BNAMA")));
    cxDBLabel2->setText(ZQpenyetoranview->asString(duty ? QStringLiteral("PAL") : QStringLiteral("BAL")));
    Query account;
    OpenAccountOf(*row, account);
    QStringList code;
    // The code shows the thirteen parts joined by dots. It is left empty when no account row was
    // found.
    for (const char *part :
         {"URS", "PEM", "ORG", "PRG", "KGT", "DIN", "BID", "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"})
        code << account.asString(QString::fromLatin1(part));
    m_accountName = account.asString(QStringLiteral("NMREK"));
    lblrekening->setText(m_accountName);
    cxButtonEdit1->setText(account.isEmpty() ? QString() : code.join(QLatin1Char('.')));
    // Kept for printSlip, where it chooses between the two slip templates.
    m_ayt = int(row->asInteger(QStringLiteral("AYT")));

    // The row's documents.
    m_binder.load(*row);
    // The setup's place is used only when the row left the choice unset.
    if (cxDBComboBox1->currentIndex() < 0 && !m_setup.defaultPlace.isEmpty())
        cxDBComboBox1->setCurrentText(m_setup.defaultPlace);
    const std::pair<AmountEdit *, const char *> amounts[] = {{cxDBCurrencyEdit2, "PAJAK"}, {cxDBCurrencyEdit3, "BUSTP"},
                                                             {cxDBCurrencyEdit4, "BU"},    {cxDBCurrencyEdit5, "RPSTP"},
                                                             {cxDBCurrencyEdit6, "BUKB"},  {cxDBCurrencyEdit8, "RPKB"}};
    for (const auto &[edit, field] : amounts)
        edit->setAmount(row->asMoney(QString::fromLatin1(field)));
    cxDBCurrencyEdit1->setAmount(row->asMoney(m_setup.assessmentInterestColumn));
    cxDBCurrencyEdit7->setAmount(row->asMoney(m_setup.auxiliaryColumn));

    // A paid row is shown read-only with its booked amounts, and the search ends there without
    // opening the row.
    if (const QString paid = paidRefusal(*row); !paid.isEmpty()) {
        showPaid(paid);
        return;
    }
    if (m_basis == Basis::Skpd && !HasAssessmentNumber(row->asString(QStringLiteral("NOSKP")))) {
        refuse(refusal::NotAssessed);
        return;
    }
    // The counter channel receives today. The transfer channel keeps the receipt date editable, as
    // setEditable allows.
    if (m_setup.channel == Channel::Counter)
        cxDateEdit3->setDate(m_today);
    // The penalty date is reset to its default, and the picked flag is cleared so notePenaltyDate
    // compares against this value.
    m_searchPenaltyDate = defaultPenaltyDate();
    m_penaltyDatePicked = false;
    cxDateEdit1->setDate(m_searchPenaltyDate);
    // If the charges cannot be counted the group is hidden and m_open stays false.
    if (!recompute()) {
        cxGroupBox2->hide();
        return;
    }
    m_found = true;
    m_open = true;
    setEditable(true);
    cxGroupBox2->show();
    updateSave();
    slipEdit()->setFocus();
}

bool PaymentWindow::recompute()
{
    QDate date;
    // Both an unreadable and an empty date stop the recount with a warning.
    if (!cxDateEdit1->readDate(&date) || !date.isValid()) {
        Messages::warning(QStringLiteral("%1 tidak valid...!!!").arg(m_setup.penaltyDateCaption));
        focusField(cxDateEdit1);
        return false;
    }
    const std::optional<Charges> charges = chargesOf(m_basis, *returnRow(), date);
    // Without charges, for example with no due date, the row is closed and saving turns off.
    if (!charges) {
        m_open = false;
        updateSave();
        Messages::information(refusal::NoDueDate);
        return false;
    }
    m_charges = *charges;
    showCharges(m_charges);
    return true;
}

void PaymentWindow::showCharges(const Charges &charges)
{
    cxrpbunga->setAmount(charges.interest);
    cxrpdenda->setAmount(charges.penalty);
    cxDBCurrencyEdit10->setAmount(charges.principal);
    cxrptotalsetoran->setAmount(charges.total());
}

void PaymentWindow::showPaid(const QString &message)
{
    const Query &row = *returnRow();
    std::optional<Charges> booked = bookedCharges(row);
    if (!booked) {
        // Paid by other means: what the row itself says.
        Charges c;
        // The interest column follows the basis: BUSTP for STPD, BUKB for SKPDKB, BUSPT otherwise.
        // The principal comes from RPSKB for SKPDKB and from RPSSP otherwise. The penalty keeps
        // its default.
        const char *interest = m_basis == Basis::Stpd ? "BUSTP" : m_basis == Basis::Skpdkb ? "BUKB" : "BUSPT";
        c.interest = row.asMoney(QString::fromLatin1(interest));
        c.principal = row.asMoney(m_basis == Basis::Skpdkb ? QStringLiteral("RPSKB") : QStringLiteral("RPSSP"));
        booked = c;
    }
    m_charges = *booked;
    // Kept so that cetak can reprint the slip of a paid row.
    m_slipNumber =
        m_basis == Basis::Skpdkb ? row.asString(QStringLiteral("NOSKB")) : row.asString(QStringLiteral("NOSSP"));
    showCharges(m_charges);
    // The receipt date is rebuilt from the THSSP, BLSSP and HRSSP columns.
    cxDateEdit3->setDate(DateFromParts(row.value(QStringLiteral("THSSP")), row.value(QStringLiteral("BLSSP")),
                                       row.value(QStringLiteral("HRSSP"))));
    setEditable(false);
    Label42->show();
    cxGroupBox2->show();
    m_found = true;
    updateSave();
    Messages::information(message);
    datetahun->setFocus();
}

void PaymentWindow::setEditable(bool open)
{
    // These are computed or fixed values, disabled whether or not the row is open.
    for (QWidget *w : std::initializer_list<QWidget *>{cxDBComboBox1, cxrpbunga, cxrpdenda, cxrptotalsetoran})
        w->setEnabled(false);
    // The principal can be typed only when the setup allows it and the row is open.
    cxDBCurrencyEdit10->setEnabled(open && m_setup.principalTyped);
    cxDBCurrencyEdit10->setReadOnly(!m_setup.principalTyped);
    openSlipNumbers(open);
    cxDateEdit3->setEnabled(open && m_setup.channel == Channel::Transfer);
    for (QWidget *w : std::initializer_list<QWidget *>{cxDateEdit2, cxDateEdit1, cxComboBox2})
        w->setEnabled(open);
}

void PaymentWindow::openSlipNumbers(bool open)
{
    // SSPD opens for every basis but SKPDKB, the STP slip only for STPD, and SSPDKB only for
    // SKPDKB. An STPD row therefore opens the first two fields.
    cxDBMaskEdit1->setEnabled(open && m_basis != Basis::Skpdkb);
    cxDBMaskEdit2->setEnabled(open && m_basis == Basis::Stpd);
    cxDBMaskEdit3->setEnabled(open && m_basis == Basis::Skpdkb);
}

void PaymentWindow::notePenaltyDate()
{
    QDate picked;
    // The date counts as picked when it was edited or differs from the search default. The
    // modified flag is cleared so the next check sees only newer edits.
    if (cxDateEdit1->isModified() || (cxDateEdit1->readDate(&picked) && picked != m_searchPenaltyDate))
        m_penaltyDatePicked = true;
    cxDateEdit1->setModified(false);
}

// The same three conditions guard simpan itself.
void PaymentWindow::updateSave() { btsimpan->setEnabled(m_setup.saves && m_open && !m_turnoverLow); }

QLineEdit *PaymentWindow::slipEdit() const { return m_basis == Basis::Skpdkb ? cxDBMaskEdit3 : cxDBMaskEdit1; }

bool PaymentWindow::readDate(DateBox *box, const QString &caption, const QString &missing, QDate *date)
{
    // An unreadable date and an empty date give different messages, and each focuses the box.
    if (!box->readDate(date)) {
        Messages::warning(QStringLiteral("%1 tidak valid...!!!").arg(caption));
        focusField(box);
        return false;
    }
    if (!date->isValid()) {
        Messages::warning(missing);
        focusField(box);
        return false;
    }
    return true;
}

void PaymentWindow::simpan()
{
    // Repeats the save button's conditions, so a call while saving is off does nothing.
    if (!m_setup.saves || !m_open || m_turnoverLow)
        return;
    if (slipEdit()->text().trimmed().isEmpty()) {
        Messages::warning(refusal::NoSlipNumber);
        focusField(slipEdit());
        return;
    }
    QVariantMap typed;
    if (!m_binder.save(&typed))
        return;
    Payment p;
    p.row = m_key;
    p.basis = m_basis;
    p.channel = m_setup.channel;
    p.slipNumber = slipEdit()->text().trimmed();
    // The other slip numbers open for typing beside it.
    if (cxDBMaskEdit2->isEnabled())
        p.billSlipNumber = cxDBMaskEdit2->text().trimmed();
    if (cxDBMaskEdit3->isEnabled() && cxDBMaskEdit3 != slipEdit())
        p.underpaymentSlipNumber = cxDBMaskEdit3->text().trimmed();
    // The entry date is checked before the receipt date, and the first failure stops the save.
    if (!readDate(cxDateEdit2, QStringLiteral("Tanggal Entry SSPD"), refusal::NoSlipEntryDate, &p.slipEntryDate) ||
        !readDate(cxDateEdit3, QStringLiteral("Tanggal Setor"), refusal::NoReceiptDate, &p.receiptDate))
        return;
    if (!readOwnFields())
        return;
    // The charges are counted again just before storing, so the booked amounts follow the penalty
    // date now in the box. p.shown carries what the clerk saw.
    notePenaltyDate();
    // The charges as they will be booked, counted to the penalty date as it stands now.
    if (!recompute())
        return;
    cxDateEdit1->readDate(&p.penaltyDate);
    p.shown = m_charges;

    BookedPayment booked;
    // Field refusals keep the row open for a fix. Any other refusal closes and locks it.
    if (const QString refusal = store(p, &booked); !refusal.isEmpty()) {
        if (!isFieldRefusal(refusal)) {
            m_open = false;
            setEditable(false);
            updateSave();
        }
        Messages::warning(refusal);
        return;
    }
    // The booked charges and slip number are kept for the print below and for a later reprint
    // through cetak.
    m_charges = booked.charges;
    m_slipNumber = p.slipNumber;
    m_open = false;
    updateSave();
    cxGroupBox2->hide();
    datetahun->setFocus();
    printSlip();
}

void PaymentWindow::cetak()
{
    // A reprint needs a found row, either just saved or found already paid.
    if (m_found)
        printSlip();
}

void PaymentWindow::printSlip()
{
    ShellHost *main = ShellHost::instance();
    // Without a shell host nothing is printed.
    if (!main)
        return;
    const QString t = m_key.table;
    // The report query joins the return table to "wpr" on NOPOK, with the same row condition and
    // key the search used.
    main->ZQreport->setSql(
        QStringLiteral("SELECT \"%1\".*, \"wpr\".* FROM \"%1\" INNER JOIN \"wpr\" ON \"%1\".NOPOK = \"wpr\".NOPOK")
            .arg(t) +
        RowCondition(m_key, t));
    BindKey(*main->ZQreport, m_key);
    main->ZQreport->open();

    // The header: what this payment books, its slip and the time of the print.
    OpenSlipHeader(*main->ZQvreport,
                   {{QStringLiteral("TGLSKP"), QStringLiteral("-")},
                    {QStringLiteral("NMREK"), m_accountName},
                    {QStringLiteral("BULAN"), slipMonth()},
                    {QStringLiteral("POKOK"), m_charges.principal.toDecimal()},
                    {QStringLiteral("BUNGA"), m_charges.interest.toDecimal()},
                    {QStringLiteral("DENDA"), m_charges.penalty.toDecimal()},
                    {QStringLiteral("TOTPJK"), m_charges.total().toDecimal()},
                    {QStringLiteral("NOSETOR"), m_slipNumber},
                    {QStringLiteral("Datetimecetak"), ServerNow().toString(QStringLiteral("dd/MM/yy hh:mm"))},
                    {QStringLiteral("berdasar"), BasisText(m_basis)}});
    // The total in words is shown only when the setup asks for it.
    if (m_setup.amountInWords)
        ShowAmountInWords(m_charges.total());
    // m_ayt from the searched row decides between the duty slip template and the normal one.
    PrintTemplate(m_ayt == 11 ? m_setup.dutySlipTemplate : m_setup.slipTemplate);
}

void PaymentWindow::keluar() { closeWindow(); }

} // namespace payments

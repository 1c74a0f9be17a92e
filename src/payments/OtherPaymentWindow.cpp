/*
 * Builds the shared form of the payment windows and turns what the clerk typed into checked
 * values. The constructor stacks the search group above the payment group inside a scroll area,
 * puts the buttons below, and sends Enter and the buttons to the virtual cari, simpan and cetak of
 * the concrete window. The read helpers show a message, focus the offending field and return
 * nothing on the first problem, so a caller only has to stop when it gets nothing. The payment
 * group starts closed until a window calls setEntryOpen(true), and clearEntry refills the two
 * fixed fields each time.
 */
#include "payments/OtherPaymentWindow.h"

#include "payments/OtherPayments.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "services/ShellServices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::focusField;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;
using platform::ui::namedList;

namespace payments {

OtherPaymentWindow::OtherPaymentWindow(const QString &name, const OtherPaymentSetup &setup, QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::Working, parent), m_setup(setup)
{
    setWindowTitle(setup.caption);
    auto *scroll = named<QScrollArea>(this, "ScrollBox1");
    scroll->setWidgetResizable(true);
    auto *content = named<QWidget>(nullptr, "scrollcontent");
    auto *column = groups = new QVBoxLayout(content);

    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    auto *search = namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Validasi Penyetoran"));
    datetahun = named<DateBox>(nullptr, "datetahun");
    ENOPOK = named<QLineEdit>(nullptr, "ENOPOK");
    digitsOnly(ENOPOK, 9);
    cxSpinEdit1 = named<QLineEdit>(nullptr, "cxSpinEdit1");
    digitsOnly(cxSpinEdit1, 4);
    // Starts at "0", which readSearch reads as location 0; the order queries in OtherPayments add
    // no KEP condition for 0, so every location of the day matches.
    cxSpinEdit1->setText(QStringLiteral("0"));
    cxMaskEdit2 = named<QLineEdit>(nullptr, "cxMaskEdit2");
    cxMaskEdit2->setInputMask(setup.accountMask);
    cxMaskEdit2->setText(setup.accountText);
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("Enter >>"));
    for (QWidget *w : std::initializer_list<QWidget *>{datetahun, ENOPOK, cxSpinEdit1})
        w->setMaximumWidth(160);
    searchForm = new QFormLayout(search);
    searchForm->addRow(lblnamaform);
    searchForm->addRow(QStringLiteral("Tanggal Setor"), datetahun);
    searchForm->addRow(QStringLiteral("Kode penyetor"), ENOPOK);
    searchForm->addRow(QStringLiteral("Setoran Ke"), cxSpinEdit1);
    auto *account = new QHBoxLayout;
    account->addWidget(cxMaskEdit2);
    account->addWidget(cxButton1);
    searchForm->addRow(QStringLiteral("Rekening"), account);
    // A hidden depositor still holds "0", so readSearch's number check passes with depositor 0
    // instead of refusing an empty field with NoDepositor.
    if (!setup.depositorShown) {
        ENOPOK->setText(QStringLiteral("0"));
        searchForm->setRowVisible(ENOPOK, false);
    }

    cxGroupBox2 = namedGroup(nullptr, "cxGroupBox2", QStringLiteral("Setoran Pajak Lain-lain"));
    LblSptnama = named<QLabel>(nullptr, "LblSptnama");
    LblSptalamat = named<QLabel>(nullptr, "LblSptalamat");
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    cxDBMemo1 = named<QPlainTextEdit>(nullptr, "cxDBMemo1");
    cxDBMemo1->setMaximumHeight(80);
    cxDBTextEdit5 = named<QLineEdit>(nullptr, "cxDBTextEdit5");
    cxDBTextEdit1 = named<QLineEdit>(nullptr, "cxDBTextEdit1");
    // Always stored as 0 and as the bank code of the kind: shown, not typed.
    for (QLineEdit *fixed : {cxDBTextEdit5, cxDBTextEdit1})
        fixed->setReadOnly(true);
    cxDBTextEdit2 = named<QLineEdit>(nullptr, "cxDBTextEdit2");
    cxDBTextEdit2->setMaxLength(30);
    amountEdit = named<AmountEdit>(nullptr, setup.amountName);
    amountEdit->setField(QStringLiteral("Jumlah Setor"), 2);
    amountEdit->setAlignment(Qt::AlignRight);
    cxComboBox1 = namedList(nullptr, "cxComboBox1", {QStringLiteral("Y"), QStringLiteral("T")});
    paymentForm = new QFormLayout(cxGroupBox2);
    paymentForm->addRow(QStringLiteral("Nama"), LblSptnama);
    paymentForm->addRow(QStringLiteral("Alamat"), LblSptalamat);
    paymentForm->addRow(setup.accountCaption, lblrekening);
    paymentForm->addRow(QStringLiteral("Keterangan"), cxDBMemo1);
    paymentForm->addRow(QStringLiteral("Tahun Tunggakan"), cxDBTextEdit5);
    paymentForm->addRow(QStringLiteral("Kode BKP/Bank"), cxDBTextEdit1);
    paymentForm->addRow(QStringLiteral("Bukti Setor"), cxDBTextEdit2);
    paymentForm->addRow(QStringLiteral("Jumlah Setor"), amountEdit);
    paymentForm->addRow(QStringLiteral("Validasi  (Y/T)"), cxComboBox1);
    // The name and address rows stay in the form and are only hidden, so code that fills
    // LblSptnama and LblSptalamat works whether or not they are shown.
    if (!setup.taxpayerShown) {
        paymentForm->setRowVisible(LblSptnama, false);
        paymentForm->setRowVisible(LblSptalamat, false);
    }

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak Kartu"));
    // The print button is hidden unless the setup asks for it, but it stays connected to cetak
    // below.
    btcetak->setVisible(setup.printable);
    column->addWidget(search);
    column->addWidget(cxGroupBox2);
    column->addStretch();
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    outer->addLayout(platform::ui::buttonRow({btsimpan, btcetak, btkeluar}));

    keepEnter(cxMaskEdit2);
    // Enter in the account field runs the same search as "Enter >>".
    connect(cxMaskEdit2, &QLineEdit::returnPressed, this, [this] { cari(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cari(); });
    connect(btsimpan, &QPushButton::clicked, this, [this] { simpan(); });
    connect(btcetak, &QPushButton::clicked, this, [this] { cetak(); });
    connect(btkeluar, &QPushButton::clicked, this, &OtherPaymentWindow::keluar);
    // The fixed fields get their 0 and bank code before the group is closed, so they show correct
    // values even while nothing can be typed.
    clearEntry();
    setEntryOpen(false);
}

// The m_shown guard means only the first show sets the date from the server clock and focuses it,
// so a later show keeps the date the clerk typed.
void OtherPaymentWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    datetahun->setDate(ServerNow().date());
    datetahun->setFocus();
}

void OtherPaymentWindow::keluar() { closeWindow(); }

// There are two separate refusals: text the box cannot read names the field by its caption, while
// a value it reads that is not a valid date gives NoReceiptDate. Either way the box gets the
// focus.
std::optional<QDate> OtherPaymentWindow::readDate(DateBox *box, const QString &caption)
{
    QDate date;
    if (!box->readDate(&date)) {
        Messages::warning(QStringLiteral("%1 tidak valid...!!!").arg(caption));
        focusField(box);
        return std::nullopt;
    }
    if (!date.isValid()) {
        Messages::warning(refusal::NoReceiptDate);
        focusField(box);
        return std::nullopt;
    }
    return date;
}

// This only checks that the mask was filled in. Whether the account exists is decided later by
// AccountOfTyped when saving.
std::optional<TypedAccount> OtherPaymentWindow::readAccount(QLineEdit *field)
{
    const std::optional<TypedAccount> account = ReadTypedAccount(field->text());
    if (!account) {
        Messages::information(refusal::AccountNotFilled);
        focusField(field);
    }
    return account;
}

// The fields are read in the order date, depositor, account, and the first failure ends the read,
// so the clerk sees one message at a time.
std::optional<OtherPaymentWindow::Search> OtherPaymentWindow::readSearch()
{
    Search s;
    const std::optional<QDate> date = readDate(datetahun, QStringLiteral("Tanggal Setor"));
    if (!date)
        return std::nullopt;
    s.date = *date;
    bool depositorOk = false;
    // Trimmed text that is empty or not a whole number fails toLongLong and gives NoDepositor. For
    // example, " 123 " gives 123.
    s.depositor = ENOPOK->text().trimmed().toLongLong(&depositorOk);
    if (!depositorOk) {
        Messages::warning(refusal::NoDepositor);
        focusField(ENOPOK);
        return std::nullopt;
    }
    // The location is never refused: empty or non-numeric text makes toInt return 0, which means
    // any location.
    s.location = cxSpinEdit1->text().trimmed().toInt();
    const std::optional<TypedAccount> account = readAccount(cxMaskEdit2);
    if (!account)
        return std::nullopt;
    s.account = *account;
    return s;
}

// Only a malformed amount stops the read. An empty amount becomes a default Money, and a zero or
// negative amount is left to checkEntry in OtherPayments, which refuses it with NoPaidAmount.
std::optional<OtherPaymentWindow::Entry> OtherPaymentWindow::readEntry()
{
    Entry e;
    std::optional<Money> amount;
    if (!amountEdit->read(amount))
        return std::nullopt;
    e.amount = amount.value_or(Money());
    e.slipNumber = cxDBTextEdit2->text().trimmed();
    e.note = cxDBMemo1->toPlainText();
    return e;
}

void OtherPaymentWindow::showEntry(const Query &row, const QString &amountColumn)
{
    cxDBMemo1->setPlainText(row.asString(QStringLiteral("KET")));
    cxDBTextEdit2->setText(row.asString(QStringLiteral("NOSSP")));
    // The amount column is passed in because the concrete windows read their amount from different
    // columns of the stored row.
    amountEdit->setAmount(row.asMoney(amountColumn));
}

void OtherPaymentWindow::clearEntry()
{
    cxDBMemo1->clear();
    cxDBTextEdit2->clear();
    amountEdit->clear();
    // These match what saving a payment without assessment stores: no arrears year, and the bank
    // code from the setup, which defaults to 10 like the KDBANK it writes.
    cxDBTextEdit5->setText(QStringLiteral("0"));
    cxDBTextEdit1->setText(QString::number(m_setup.bankCode));
}

void OtherPaymentWindow::setEntryOpen(bool open)
{
    m_open = open;
    // The two fixed fields are not listed here because they are read-only anyway; closing the
    // group also disables "&Simpan", so simpan can only run while entryOpen() is true.
    for (QWidget *w : std::initializer_list<QWidget *>{cxDBMemo1, cxDBTextEdit2, amountEdit, cxComboBox1})
        w->setEnabled(open);
    btsimpan->setEnabled(open);
}

// The field to focus is chosen by comparing the message text with the refusal constants. Any other
// refusal, such as AlreadyEntered, is only shown and the focus stays where it was.
void OtherPaymentWindow::refuseEntry(const QString &message)
{
    Messages::warning(message);
    if (message == refusal::NoPaidAmount)
        focusField(amountEdit);
    else if (message == refusal::NoReceiptNumber)
        focusField(cxDBTextEdit2);
}

} // namespace payments

#include "bank/UEntrySetoranBankBPDManual.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::buttonRow;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;

namespace {

const QString NoTaxpayerNumber = QStringLiteral(" Nopok Tidak Boleh Kosong...!!!");
const QString UnknownLetter =
    QStringLiteral("Jenis Setoran tidak dikenal: kosongkan, atau isi T (STPD), K (SKPDKB) atau A (SKPD-A)...!!!");
// The account as the teller types it: the office's fixed prefix, then AYT and JEN.
const QString AccountMask = QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-1-1-99-999;_");
// "1-20- 1-20-26-0-0-4-1-1-": the part the teller does not type.
constexpr int AccountPrefixLength = 24;

AmountEdit *amountField(const char *name, const QString &caption)
{
    auto *edit = named<AmountEdit>(nullptr, name);
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    return edit;
}

// The number typed in an edit; nothing when it is empty or no number.
std::optional<int> typedNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

TFormEntrySetoranBankBPDmanual::TFormEntrySetoranBankBPDmanual(QWidget *parent)
    : WorkWindow(QStringLiteral("FormEntrySetoranBankBPDmanual"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("Form Setoran BPD"));

    auto *search = namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Referensi Setoran"));
    datetahun = named<QLineEdit>(nullptr, "datetahun");
    datebulan = named<QLineEdit>(nullptr, "datebulan");
    datehari = named<QLineEdit>(nullptr, "datehari");
    for (QLineEdit *e : {datetahun, datebulan, datehari}) {
        digitsOnly(e, 2);
        e->setMaximumWidth(50);
    }
    edtnmsu = named<QLineEdit>(nullptr, "edtnmsu");
    edtnmsu->setMaxLength(1);
    edtnmsu->setMaximumWidth(50);
    edtlokasi = named<QLineEdit>(nullptr, "edtlokasi");
    digitsOnly(edtlokasi);
    edtlokasi->setMaximumWidth(80);
    enosspd = named<QLineEdit>(nullptr, "enosspd");
    digitsOnly(enosspd);
    cxMaskEdit2 = named<QLineEdit>(nullptr, "cxMaskEdit2");
    cxMaskEdit2->setInputMask(AccountMask);
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("  &Proses  >>"));
    auto *fs = new QFormLayout(search);
    fs->addRow(QStringLiteral("Masa Pajak"), datetahun);
    fs->addRow(QStringLiteral("Bulan"), datebulan);
    fs->addRow(QStringLiteral("Tanggal"), datehari);
    fs->addRow(QStringLiteral("Jenis Setoran"), edtnmsu);
    fs->addRow(QStringLiteral("Ke"), edtlokasi);
    fs->addRow(QStringLiteral("NOPOK"), enosspd);
    auto *account = new QHBoxLayout;
    account->addWidget(cxMaskEdit2);
    account->addWidget(cxButton1);
    fs->addRow(QStringLiteral("Rekening"), account);

    auto *found = namedGroup(nullptr, "cxGroupBox2", QStringLiteral("Setoran"));
    lblnmsu = named<QLabel>(nullptr, "lblnmsu");
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    LblSptnama = named<QLabel>(nullptr, "LblSptnama");
    LblSptalamat = named<QLabel>(nullptr, "LblSptalamat");
    datesetor = named<DateBox>(nullptr, "datesetor");
    dateentrysspd = named<DateBox>(nullptr, "dateentrysspd");
    for (DateBox *d : {datesetor, dateentrysspd})
        d->setReadOnly(true);
    edtbunga = amountField("edtbunga", QStringLiteral("Bunga"));
    edtdenda = amountField("edtdenda", QStringLiteral("Denda"));
    edtpajak = amountField("edtpajak", QStringLiteral("Setoran Pajak"));
    edtJumlahsetor = amountField("edtJumlahsetor", QStringLiteral("Jumlah Setor"));
    NOSSP = named<QLineEdit>(nullptr, "NOSSP");
    NOSSP->setReadOnly(true);
    cxDBComboBox1 = platform::ui::namedList(nullptr, "cxDBComboBox1", {QStringLiteral("Y")});
    cxDBComboBox1->setToolTip(QStringLiteral("Y: Validasi, Kosong= Batal"));
    cxDBComboBox1->setCurrentIndex(-1);
    auto *ff = new QFormLayout(found);
    ff->addRow(QStringLiteral("Jenis Setoran"), lblnmsu);
    ff->addRow(QStringLiteral("Rekening"), lblrekening);
    ff->addRow(QStringLiteral("Nama"), LblSptnama);
    ff->addRow(QStringLiteral("Alamat"), LblSptalamat);
    ff->addRow(QStringLiteral("Tanggal Setor"), datesetor);
    ff->addRow(QStringLiteral("Bunga"), edtbunga);
    ff->addRow(QStringLiteral("Denda"), edtdenda);
    ff->addRow(QStringLiteral("Setoran Pajak"), edtpajak);
    ff->addRow(QStringLiteral("Jumlah Setor"), edtJumlahsetor);
    ff->addRow(QStringLiteral("Nomor SSPD"), NOSSP);
    ff->addRow(QStringLiteral("Tanggal Entry SSPD"), dateentrysspd);
    ff->addRow(QStringLiteral("Validasi  (Y/T)"), cxDBComboBox1);

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak Kartu"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    auto *groups = new QHBoxLayout;
    groups->addWidget(search, 1);
    groups->addWidget(found, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(groups);
    outer->addStretch();
    outer->addLayout(buttonRow({btsimpan, btcetak, btkeluar}));

    // A full part of the period, or the letter, moves on to the next input.
    const std::pair<QLineEdit *, QLineEdit *> moves[] = {
        {datetahun, datebulan}, {datebulan, datehari}, {datehari, edtnmsu}, {edtnmsu, edtlokasi}};
    for (const auto &[from, to] : moves)
        connect(from, &QLineEdit::textEdited, this, [from, to] {
            if (from->text().size() == from->maxLength())
                to->setFocus();
        });
    // Typing in the account starts at AYT, after the office's fixed prefix.
    cxMaskEdit2->installEventFilter(this);
    connect(cxButton1, &QPushButton::clicked, this, &TFormEntrySetoranBankBPDmanual::cari);
    connect(btsimpan, &QPushButton::clicked, this, &TFormEntrySetoranBankBPDmanual::simpan);
    connect(btcetak, &QPushButton::clicked, this, &TFormEntrySetoranBankBPDmanual::cetak);
    connect(btkeluar, &QPushButton::clicked, this, [this] { closeWindow(); });
    updateSave();
}

void TFormEntrySetoranBankBPDmanual::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    btcetak->setVisible(shellState().OperatorName == QLatin1String("kolbandir"));
}

bool TFormEntrySetoranBankBPDmanual::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cxMaskEdit2 && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (!typed.isEmpty() && typed.at(0).isDigit() && cxMaskEdit2->cursorPosition() < AccountPrefixLength)
            cxMaskEdit2->setCursorPosition(AccountPrefixLength);
    }
    return WorkWindow::eventFilter(watched, event);
}

void TFormEntrySetoranBankBPDmanual::keyPressEvent(QKeyEvent *event)
{
    // Enter in the account searches, Enter in the validation box saves.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == cxMaskEdit2) {
        event->accept();
        cari();
        return;
    }
    if (enter && focusWidget() == cxDBComboBox1) {
        event->accept();
        if (btsimpan->isEnabled())
            simpan();
        return;
    }
    WorkWindow::keyPressEvent(event);
}

void TFormEntrySetoranBankBPDmanual::updateSave() { btsimpan->setEnabled(m_open); }

void TFormEntrySetoranBankBPDmanual::clearShown()
{
    m_order.reset();
    m_open = false;
    LblSptnama->clear();
    LblSptalamat->clear();
    for (AmountEdit *a : {edtbunga, edtdenda, edtpajak, edtJumlahsetor})
        a->setAmount(Money());
    for (DateBox *d : {datesetor, dateentrysspd})
        d->setDate(QDate());
    NOSSP->clear();
    cxDBComboBox1->setCurrentIndex(-1);
    updateSave();
}

bool TFormEntrySetoranBankBPDmanual::lookUpAccount()
{
    m_account.reset();
    m_accountName.clear();
    lblrekening->clear();
    // The parts are read from the end of the text: PEND, PAD and PJK one
    // character each, then two of AYT and three of JEN.
    const QString t = cxMaskEdit2->text();
    const qsizetype l = t.size();
    if (l < 12)
        return false;
    bool ok[5] = {};
    AccountParts a;
    a.pend = t.mid(l - 12, 1).trimmed().toInt(&ok[0]);
    a.pad = t.mid(l - 10, 1).trimmed().toInt(&ok[1]);
    a.pjk = t.mid(l - 8, 1).trimmed().toInt(&ok[2]);
    a.ayt = t.mid(l - 6, 2).toInt(&ok[3]);
    a.jen = t.mid(l - 3, 3).toInt(&ok[4]);
    for (bool b : ok)
        if (!b)
            return false;
    m_account = a;
    m_accountName = BoundStatement(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE NMREK IS NOT NULL AND "
                                                  "PEND = :p0 AND PAD = :p1 AND PJK = :p2 AND AYT = :p3 AND "
                                                  "JEN = :p4 ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
                                   {a.pend, a.pad, a.pjk, a.ayt, a.jen})
                        .scalar()
                        .toString();
    lblrekening->setText(m_accountName);
    return true;
}

void TFormEntrySetoranBankBPDmanual::cari()
{
    m_open = false;
    updateSave();
    cxDBComboBox1->setEnabled(true);
    const QDate today = ServerNow().date();

    m_letter = bank::ReadTypeLetter(edtnmsu->text());
    if (!m_letter) {
        // An unknown letter finds nothing: no type, no order, nothing to save.
        lblnmsu->clear();
        clearShown();
        Messages::information(UnknownLetter);
        return;
    }
    lblnmsu->setText(bank::DocumentTypeText(m_letter->type));
    const bool accountTyped = lookUpAccount();
    if (enosspd->text().trimmed().isEmpty()) {
        Messages::information(NoTaxpayerNumber);
        return;
    }
    clearShown();

    bank::OrderSearch s;
    s.nopok = enosspd->text().trimmed().toLongLong();
    s.year = typedNumber(datetahun);
    const int month = typedNumber(datebulan).value_or(0);
    s.month = month > 0 ? month : 0;
    s.day = s.month > 0 ? qMax(typedNumber(datehari).value_or(0), 0) : 0;
    s.location = typedNumber(edtlokasi);
    s.document = *m_letter;
    if (m_account) {
        s.pend = m_account->pend;
        s.pad = m_account->pad;
        s.pjk = m_account->pjk;
        s.ayt = m_account->ayt;
        s.jen = m_account->jen;
    }
    s.paidOn = today;
    m_search = s;
    m_typedMonth = datebulan->text().trimmed();

    const std::optional<bank::FoundOrder> found = accountTyped ? bank::FindOrder(s) : std::nullopt;
    if (!found) {
        Messages::information(bank::refusal::NoOrder);
        return;
    }
    m_order = *found;
    showOrder(*found);
    if (found->entryDate.isValid())
        dateentrysspd->setDate(found->entryDate);
    else
        dateentrysspd->setDate(today);
    if (found->booked) {
        cxDBComboBox1->setEnabled(false);
        Messages::information(bank::refusal::AlreadyBooked);
        return;
    }
    if (found->amounts.nothingToBook()) {
        cxDBComboBox1->setEnabled(false);
        Messages::information(bank::refusal::NothingToBook);
        return;
    }
    m_open = true;
    cxDBComboBox1->setCurrentIndex(0);
    updateSave();
    cxDBComboBox1->setFocus();
}

void TFormEntrySetoranBankBPDmanual::showOrder(const bank::FoundOrder &order)
{
    LblSptnama->setText(order.taxpayerName);
    LblSptalamat->setText(order.taxpayerAddress);
    datesetor->setDate(order.paymentDate);
    edtbunga->setAmount(order.amounts.interest);
    edtdenda->setAmount(order.amounts.penalty);
    edtpajak->setAmount(order.amounts.principal);
    edtJumlahsetor->setAmount(order.amounts.total);
    NOSSP->setText(order.slipNumber);
    cxDBComboBox1->setCurrentIndex(order.booked ? 0 : -1);
}

void TFormEntrySetoranBankBPDmanual::simpan()
{
    if (!m_open || !m_order)
        return;
    bank::BookingFormat format;
    format.operatorName = shellState().OperatorName;
    bank::BookedOrder booked;
    const QString refusal = bank::BookOrder(m_search, format, &m_order->identity, &booked);
    m_open = false;
    updateSave();
    if (!refusal.isEmpty()) {
        cxDBComboBox1->setEnabled(false);
        Messages::information(refusal);
        return;
    }
    m_order->booked = true;
    if (booked.principalBooked())
        printReceipt();
}

void TFormEntrySetoranBankBPDmanual::cetak()
{
    if (m_order)
        printReceipt();
}

void TFormEntrySetoranBankBPDmanual::printReceipt()
{
    ShellHost *main = ShellHost::instance();
    if (!main || !m_order || !m_letter)
        return;
    // Every order of the taxpayer, year, month, location, type and account.
    QStringList where{QStringLiteral("NOPOK = :nopok"), QStringLiteral("THP = :thp"), QStringLiteral("BLP = :blp")};
    Query *rows = main->ZQreport;
    rows->close();
    const QString type = bank::DocumentTypeText(m_letter->type);
    if (m_search.location)
        where << QStringLiteral("COALESCE(KEP, 0) = :kep");
    where << (m_letter->blank ? QStringLiteral("(TRIM(NMSU) LIKE :nmsu OR TRIM(NMSU) LIKE 'SKPD%')")
                              : QStringLiteral("TRIM(NMSU) LIKE :nmsu"));
    where << QStringLiteral("PEND = :pend AND PAD = :pad AND PJK = :pjk AND AYT = :ayt AND JEN = :jen");
    rows->setSql(QStringLiteral("SELECT * FROM \"setbpd\" WHERE ") + where.join(QStringLiteral(" AND ")) +
                 QStringLiteral(" ORDER BY NOSSP"));
    rows->bind(QStringLiteral("nopok"), m_search.nopok);
    rows->bind(QStringLiteral("thp"), m_search.year ? QVariant(*m_search.year) : QVariant());
    // An empty month lists nothing: the receipt is of one month's orders.
    bool monthOk = false;
    const int month = m_typedMonth.toInt(&monthOk);
    rows->bind(QStringLiteral("blp"), monthOk ? QVariant(month) : QVariant());
    if (m_search.location)
        rows->bind(QStringLiteral("kep"), *m_search.location);
    rows->bind(QStringLiteral("nmsu"), type + QLatin1Char('%'));
    rows->bind(QStringLiteral("pend"), m_search.pend);
    rows->bind(QStringLiteral("pad"), m_search.pad);
    rows->bind(QStringLiteral("pjk"), m_search.pjk);
    rows->bind(QStringLiteral("ayt"), m_search.ayt);
    rows->bind(QStringLiteral("jen"), m_search.jen);
    rows->open();

    // The header: the amount paid, the day code and the day of the year.
    const QDate today = ServerNow().date();
    const QStringList fields = {QStringLiteral("TGLSKP"), QStringLiteral("RUPIAH"), QStringLiteral("jo"),
                                QStringLiteral("hari"),   QStringLiteral("NMREK"),  QStringLiteral("berdasar")};
    const QVariantList values = {QStringLiteral("XXXX"),
                                 m_order->amounts.total.toDecimal(),
                                 QString(bank::BankDayLetter(today)) + QLatin1Char('0'),
                                 QString::number(today.dayOfYear()),
                                 m_accountName,
                                 type};
    main->ZQvreport->close();
    HeaderRow(fields, values).applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    PrintTemplate(QStringLiteral("sspd_bank.fr3"));
}

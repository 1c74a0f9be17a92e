/*
 * Provides the teller window used to look up and book a payment order. The constructor creates the
 * controls, and arrange places them beside a search group built elsewhere. cari reads the search
 * and looks up the order with SearchOrder. It shows the result and opens it for saving. simpan
 * books the order through BookOrder and may print the receipt, which printReceipt lays into the
 * main window's report queries. m_open, m_order and m_search carry the state from cari to simpan,
 * so a booking can only follow a successful search.
 */
#include "bank/TellerWindow.h"

#include "payments/rules/TypedAccount.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace bank {

namespace {

AmountEdit *amountField(const char *name, const QString &caption)
{
    auto *edit = named<AmountEdit>(nullptr, name);
    // Every amount field is right-aligned and read-only, because amounts are only shown, never
    // typed.
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TellerWindow::TellerWindow(const QString &name, const QString &caption)
    : WorkWindow(name, platform::ui::WindowKind::Working)
{
    setWindowTitle(caption);
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("  &Proses  >>"));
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
    // The validation list holds only "Y". Index -1 leaves it empty, which simpan treats as a
    // cancel.
    cxDBComboBox1 = platform::ui::namedList(nullptr, "cxDBComboBox1", {QStringLiteral("Y")});
    cxDBComboBox1->setToolTip(QStringLiteral("Y: Validasi, Kosong= Batal"));
    cxDBComboBox1->setCurrentIndex(-1);
    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak Kartu"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    connect(cxButton1, &QPushButton::clicked, this, &TellerWindow::cari);
    connect(btsimpan, &QPushButton::clicked, this, &TellerWindow::simpan);
    connect(btcetak, &QPushButton::clicked, this, &TellerWindow::cetak);
    connect(btkeluar, &QPushButton::clicked, this, [this] { closeWindow(); });
    // Save starts disabled, since m_open stays false until a search succeeds.
    updateSave();
}

void TellerWindow::arrange(QWidget *search)
{
    auto *found = platform::ui::namedGroup(nullptr, "cxGroupBox2", QStringLiteral("Setoran"));
    m_found = new QFormLayout(found);
    m_found->addRow(QStringLiteral("Jenis Setoran"), lblnmsu);
    m_found->addRow(QStringLiteral("Rekening"), lblrekening);
    m_found->addRow(QStringLiteral("Nama"), LblSptnama);
    m_found->addRow(QStringLiteral("Alamat"), LblSptalamat);
    m_found->addRow(QStringLiteral("Tanggal Setor"), datesetor);
    m_found->addRow(QStringLiteral("Bunga"), edtbunga);
    m_found->addRow(QStringLiteral("Denda"), edtdenda);
    m_found->addRow(QStringLiteral("Setoran Pajak"), edtpajak);
    m_found->addRow(QStringLiteral("Jumlah Setor"), edtJumlahsetor);
    m_found->addRow(QStringLiteral("Nomor SSPD"), NOSSP);
    m_found->addRow(QStringLiteral("Tanggal Entry SSPD"), dateentrysspd);
    m_found->addRow(QStringLiteral("Validasi  (Y/T)"), cxDBComboBox1);
    auto *groups = new QHBoxLayout;
    groups->addWidget(search, 1);
    groups->addWidget(found, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(groups);
    outer->addStretch();
    outer->addLayout(platform::ui::buttonRow({btsimpan, btcetak, btkeluar}));
}

void TellerWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The card print is shown only when reprints() allows it and the operator matches the one
    // name; this is re-checked on each show.
    btcetak->setVisible(reprints() && shellState().OperatorName == QLatin1String("kolbandir"));
}

void TellerWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter in the validation box saves when saving is enabled and is consumed either way. Enter
    // anywhere else goes to WorkWindow.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == cxDBComboBox1) {
        event->accept();
        if (btsimpan->isEnabled())
            simpan();
        return;
    }
    WorkWindow::keyPressEvent(event);
}

std::optional<qint64> TellerWindow::typedTaxpayer(const QLineEdit *edit)
{
    // An empty Nopok is refused with a message. Any other text goes through toLongLong, so text
    // that is not a number becomes 0.
    if (edit->text().trimmed().isEmpty()) {
        Messages::information(QStringLiteral(" Nopok Tidak Boleh Kosong...!!!"));
        return std::nullopt;
    }
    return edit->text().trimmed().toLongLong();
}

std::optional<int> TellerWindow::typedNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    // Unlike typedTaxpayer, this shows no message; text that is not an int simply gives nullopt.
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString TellerWindow::showAccountName(int pend, int pad, int pjk, int ayt, int jen)
{
    // The ORDER BY settles which name is read when several account rows share the five parts.
    const QString name = BoundStatement(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE NMREK IS NOT NULL AND "
                                                       "PEND = :p0 AND PAD = :p1 AND PJK = :p2 AND AYT = :p3 AND "
                                                       "JEN = :p4 ORDER BY URS, PEM, ORG, PRG, KGT, DIN, BID, SUB"),
                                        {pend, pad, pjk, ayt, jen})
                             .scalar()
                             .toString();
    lblrekening->setText(name);
    return name;
}

bool TellerWindow::readTypedAccount(const QLineEdit *edit, OrderSearch &search)
{
    // The label is cleared first, so an unreadable account leaves it empty and leaves `search`
    // untouched.
    lblrekening->clear();
    const std::optional<payments::TypedAccount> a = payments::ReadTypedAccount(edit->text());
    if (!a)
        return false;
    using P = payments::TypedAccount;
    search.pend = a->part(P::Pend);
    search.pad = a->part(P::Pad);
    search.pjk = a->part(P::Pjk);
    search.ayt = a->part(P::Ayt);
    search.jen = a->part(P::Jen);
    showAccountName(search.pend, search.pad, search.pjk, search.ayt, search.jen);
    return true;
}

QDate TellerWindow::shownEntryDate(const FoundOrder &order) const
{
    // An order with no stored entry date shows the server's today.
    return order.entryDate.isValid() ? order.entryDate : ServerNow().date();
}

void TellerWindow::updateSave() { btsimpan->setEnabled(m_open); }

void TellerWindow::clearShown()
{
    // Drops the found order and closes saving, so simpan cannot book anything that is no longer
    // shown.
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

void TellerWindow::showOrder(const FoundOrder &order)
{
    LblSptnama->setText(order.taxpayerName);
    LblSptalamat->setText(order.taxpayerAddress);
    datesetor->setDate(order.paymentDate);
    dateentrysspd->setDate(shownEntryDate(order));
    edtbunga->setAmount(order.amounts.interest);
    edtdenda->setAmount(order.amounts.penalty);
    edtpajak->setAmount(order.amounts.principal);
    edtJumlahsetor->setAmount(order.amounts.total);
    NOSSP->setText(order.slipNumber);
    // A booked order shows "Y"; an unbooked one shows an empty box.
    cxDBComboBox1->setCurrentIndex(order.booked ? 0 : -1);
    showFound(order);
}

void TellerWindow::cari()
{
    // Saving is closed first, so a failed or refused search never leaves the previous order open.
    m_open = false;
    updateSave();
    cxDBComboBox1->setEnabled(true);
    const std::optional<OrderSearch> search = readSearch();
    if (!search) {
        clearShown();
        return;
    }
    clearShown();
    m_search = *search;
    const SearchResult found = SearchOrder(m_search, bookingFormat());
    // An order can come back together with a refusal. It is still shown, but its box stays enabled
    // only when no order was found, and saving stays closed.
    if (found.order) {
        m_order = found.order;
        showOrder(*found.order);
    }
    if (!found.refusal.isEmpty()) {
        cxDBComboBox1->setEnabled(!found.order);
        // refusal::NoOrder is replaced by this window's own noOrderText.
        Messages::information(found.refusal == refusal::NoOrder ? noOrderText() : found.refusal);
        return;
    }
    // Only a search with no refusal opens saving, preselects "Y" and focuses the box, so a single
    // Enter books the order.
    m_open = true;
    cxDBComboBox1->setCurrentIndex(0);
    updateSave();
    cxDBComboBox1->setFocus();
}

void TellerWindow::simpan()
{
    if (!m_open || !m_order)
        return;
    // "Kosong= Batal": an emptied validation box books nothing.
    if (cxDBComboBox1->currentText().trimmed().isEmpty())
        return;
    BookedOrder booked;
    // The found order's identity and the stored search go to BookOrder.
    const QString refused = BookOrder(m_search, bookingFormat(), &m_order->identity, &booked);
    // Saving closes whether or not booking succeeded, so a second booking needs a new search.
    m_open = false;
    updateSave();
    if (!refused.isEmpty()) {
        cxDBComboBox1->setEnabled(false);
        Messages::information(refused == refusal::NoOrder ? noOrderText() : refused);
        return;
    }
    // The kept order is marked booked, and cetak prints from this copy.
    m_order->booked = true;
    // The receipt is printed from booked.order, as returned by BookOrder, and only when
    // printsAfter agrees.
    if (printsAfter(booked))
        printReceipt(booked.order);
}

void TellerWindow::cetak()
{
    if (m_order)
        printReceipt(*m_order);
}

void TellerWindow::printReceipt(const FoundOrder &order)
{
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    // The booked order itself, by its own key.
    Query *rows = main->ZQreport;
    // Each shared report query is closed, given its statement and reopened before PrintTemplate
    // reads it.
    rows->close();
    OrderStatement(order).applyTo(*rows);
    rows->open();

    // The header: the amount paid, the day code and the day of the year.
    const QDate today = ServerNow().date();
    const QStringList fields = {QStringLiteral("TGLSKP"), QStringLiteral("RUPIAH"), QStringLiteral("jo"),
                                QStringLiteral("hari"),   QStringLiteral("NMREK"),  QStringLiteral("berdasar")};
    // TGLSKP is the fixed text "XXXX" and jo is the bank day letter followed by '0'. hari is the
    // day of the year, so 1 February gives "32".
    const QVariantList values = {QStringLiteral("XXXX"),
                                 order.amounts.total.toDecimal(),
                                 QString(BankDayLetter(today)) + QLatin1Char('0'),
                                 QString::number(today.dayOfYear()),
                                 order.accountName,
                                 receiptBasis(order)};
    main->ZQvreport->close();
    HeaderRow(fields, values).applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    PrintTemplate(receiptTemplate());
}

PeriodPickers::PeriodPickers(QObject *owner)
{
    auto picker = [](const char *name, const QString &format) {
        auto *p = named<QDateEdit>(nullptr, name);
        p->setDisplayFormat(format);
        p->setDateRange(QDate(FirstTypedYear, 1, 1), QDate(LastTypedYear, 12, 31));
        // Every picker starts on the server's date, and the day picker stays disabled until its
        // box is ticked.
        p->setDate(ServerNow().date());
        return p;
    };
    Datetahun = picker("Datetahun", QStringLiteral("yyyy"));
    Datebulan = picker("Datebulan", QStringLiteral("MM"));
    Datehari = picker("Datehari", QStringLiteral("dd"));
    cxCheckBulan = named<QCheckBox>(nullptr, "cxCheckBulan");
    // The month box starts ticked and the day box unticked.
    cxCheckBulan->setChecked(true);
    cxCheckhari = named<QCheckBox>(nullptr, "cxCheckhari");
    Datehari->setEnabled(false);
    for (QCheckBox *box : {cxCheckBulan, cxCheckhari})
        QObject::connect(box, &QCheckBox::clicked, owner, [this] {
            const bool day = cxCheckhari->isChecked();
            if (day)
                Datehari->setDate(QDate(Datetahun->date().year(), Datebulan->date().month(), 1));
            Datehari->setEnabled(day);
        });
}

void PeriodPickers::readInto(OrderSearch &search, bool dayNeedsMonth) const
{
    // PartsOfDate supplies the year, and wholePeriod is always false from these pickers.
    search.year = PartsOfDate(Datetahun->date()).year;
    search.wholePeriod = false;
    const bool month = cxCheckBulan->isChecked();
    // An unticked month is stored as 0.
    search.month = month ? Datebulan->date().month() : 0;
    // The day counts only when its box is ticked and, if dayNeedsMonth is set, the month box too;
    // otherwise it is 0. For example, day ticked, month unticked and dayNeedsMonth true gives day
    // 0.
    search.day = cxCheckhari->isChecked() && (month || !dayNeedsMonth) ? Datehari->date().day() : 0;
}

} // namespace bank

/*
 * Runs two workstations against the same hotel return of March 2024 and checks which side's write
 * survives. A peer process runs one of the jobs registered here by name and stops with its
 * transaction still open. Meanwhile this process presses a correction or the bank teller's save.
 * waitUntilHolding must return true before that local action, so that the local write actually
 * meets the peer's uncommitted work rather than running before or after it. Each test then checks
 * the peer's result, the messages shown here, the setbpd and seto rows, and that the audit holds
 * only the winning side's entry.
 */
#include "CorrectionFixture.h"

#include "bank/HeldBooking.h"
#include "corrections/CorrectionOperations.h"
#include "payments/PaymentOperation.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"
#include "platform/ui/WorkWindow.h"
#include "support/SecondWorkstation.h"

using testsupport::child;
using testsupport::press;
using testsupport::type;

namespace {

// Another workstation's bank teller validating taxpayer `nopok`'s hotel order
// of March 2024, its transaction held open before it commits.
[[maybe_unused]] const bool validationJob = secondworkstation::registerJob(
    QStringLiteral("correctionvalidation"), [](qint64 nopok, const QString &teller, const std::function<void()> &held) {
        // The teller's booking is handed to a shared helper; the lambda only adapts it to the job
        // signature of taxpayer number, text argument and the callback to run while held.
        return testsupport::BookMarchHotelOrderHeld(nopok, teller, held);
    });

// Another workstation's counter paying taxpayer `nopok`'s hotel return of
// March 2024, its transaction held open before it commits.
[[maybe_unused]] const bool paymentJob = secondworkstation::registerJob(
    QStringLiteral("correctionpayment"), [](qint64 nopok, const QString &slip, const std::function<void()> &held) {
        // The transaction is opened before PayReturn so that the payment's writes stay uncommitted
        // until held() has returned.
        platform::db::Transaction tx(platform::db::Connection::record());
        payments::Payment p;
        // The row key uses year 24 and month 3, the same period the tests add the return under, so
        // the payment lands on the row the administrator is correcting.
        p.row = {QStringLiteral("sptht"), nopok, 24, 3, 0};
        p.slipNumber = slip;
        p.slipEntryDate = p.receiptDate = p.penaltyDate = QDate(2024, 4, 10);
        const QString refusal = payments::PayReturn(p);
        // A refusal is returned as the job's result before held() is called, so a refused payment
        // never reaches the holding point the test waits for, and tx is left uncommitted.
        if (!refusal.isEmpty())
            return refusal;
        // held() runs with the payment written but not committed; tx.commit() follows only once it
        // returns.
        held();
        tx.commit();
        return QString();
    });

// Another workstation's administrator reversing the counter's order of
// taxpayer `nopok`'s hotel return of March 2024 (or of its underpayment
// assessment), the correction's transaction held open before it commits.
QString heldReversal(QString (*reverse)(const corrections::Correction &), qint64 nopok,
                     const std::function<void()> &held)
{
    // The correction names the same sptht key as the payment job, plus the taxpayer's hotel name;
    // the two braced fields are left default.
    const corrections::Correction c{{QStringLiteral("sptht"), nopok, 24, 3, 0, {}, {}}, QStringLiteral("Hotel Mawar")};
    // The correction and the held callback both go to RunHeld, which runs the reversal and
    // provides the held pause before commit.
    return secondworkstation::RunHeld([&] { return reverse(c); }, held);
}
// Both reversal jobs ignore their text argument and differ only in which corrections function
// heldReversal calls.
[[maybe_unused]] const bool reversalJob = secondworkstation::registerJob(
    QStringLiteral("orderreversal"), [](qint64 nopok, const QString &, const std::function<void()> &held) {
        return heldReversal(corrections::ReverseOrder, nopok, held);
    });
[[maybe_unused]] const bool underpaymentReversalJob = secondworkstation::registerJob(
    QStringLiteral("underpaymentorderreversal"), [](qint64 nopok, const QString &, const std::function<void()> &held) {
        return heldReversal(corrections::ReverseUnderpaymentOrder, nopok, held);
    });

// Adds the teller's view of today's bank orders, so a test can put an order on screen before a
// peer deletes it.
class CorrectionConcurrencyTest : public testsupport::CorrectionTest {
protected:
    // The bank teller's window of today's orders showing taxpayer 12's hotel
    // order of March 2024 of the document `letter` ("" a return, "K" an
    // underpayment assessment), paid today.
    platform::ui::WorkWindow *showOrderToTeller(const QString &letter)
    {
        auto *w = testsupport::openFromMenu<platform::ui::WorkWindow>("bpd2", "FormEntrySetoranBankBPDmanual");
        if (!w)
            return nullptr;
        // Year 24, month 03 and the letter pick the document; enosspd carries taxpayer 12.
        type(w, "datetahun", QStringLiteral("24"));
        type(w, "datebulan", QStringLiteral("03"));
        type(w, "edtnmsu", letter);
        type(w, "enosspd", QStringLiteral("12"));
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-001"));
        // The window is returned even if the search found nothing; callers check the messages and
        // the save button themselves.
        press(w, "cxButton1");
        return w;
    }
};

// The teller's peer books the order and holds. The reversal waits for it, then finds receipts
// already booked and refuses with ReceiptsBooked, leaving the slip, both payment tables and the
// audit as the teller made them.
TEST_F(CorrectionConcurrencyTest, AnOrderValidatedWhileItIsReversedKeepsItsPayment)
{
    addReturn("sptht", 12, 24, 3,
              {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")}, {QStringLiteral("RPSSP"), 200000}});
    addPayment("setbpd");
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
    // "-5-" means only cxButton5, the order reversal, is enabled: the return is paid but not yet
    // booked.
    ASSERT_EQ(offered(g), QStringLiteral("-5-"));
    secondworkstation::Peer teller(appPath(), 12, QStringLiteral("Teller Dua"), 1000,
                                   QStringLiteral("correctionvalidation"));
    ASSERT_TRUE(teller.waitUntilHolding());
    // The reversal waits for the teller, then finds the order booked.
    correctWith(g, "cxButton5");
    EXPECT_EQ(teller.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("APAKAH DATA AKAN Di HAPUS ?"), corrections::ReceiptsBooked}));
    EXPECT_EQ(stored("sptht", 12, "NOSSP"), QStringLiteral("SSP-1"));
    EXPECT_EQ(paymentRows("setbpd").size(), 1);
    // The teller's booking is what puts rows in seto; the single setbpd order survives the refused
    // reversal.
    EXPECT_FALSE(paymentRows("seto").isEmpty());
    EXPECT_TRUE(audit().isEmpty());
}

// The counter's peer pays the unpaid return and holds. The delete through cxButton1 meets the held
// row and is refused with RowLocked, so the return keeps slip SSP-7 and the only audit entry is
// the payment's.
TEST_F(CorrectionConcurrencyTest, AReturnPaidWhileItIsDeletedStays)
{
    addReturn("sptht", 12, 24, 3,
              {{QStringLiteral("THBSPT"), 24}, {QStringLiteral("BLBSPT"), 4}, {QStringLiteral("HRBSPT"), 15}});
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
    secondworkstation::Peer counter(appPath(), 12, QStringLiteral("SSP-7"), 1000, QStringLiteral("correctionpayment"));
    ASSERT_TRUE(counter.waitUntilHolding());
    correctWith(g, "cxButton1");
    EXPECT_EQ(counter.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("APAKAH DATA AKAN Di HAPUS ?"), corrections::RowLocked}));
    EXPECT_EQ(stored("sptht", 12, "NOSSP"), QStringLiteral("SSP-7"));
    EXPECT_EQ(paymentRows("setbpd").size(), 1);
    ASSERT_EQ(audit().size(), 1);
    EXPECT_TRUE(audit().constFirst().startsWith(QStringLiteral("Entri data Penyetoran"))) << "the payment's alone";
}

// The reverse race: a peer deletes the order, of a return or of an underpayment assessment, and
// holds, and then the teller saves the order already on screen. After waiting, the save must
// report NoOrder as a non-error message and book nothing.
TEST_F(CorrectionConcurrencyTest, AnOrderReversedWhileTheBankBooksItIsNeitherBookedNorAFault)
{
    const struct {
        const char *what;
        const char *job;
        const char *letter;
        QVariantMap order;
    } cases[] = {
        {"the return's order", "orderreversal", "", {}},
        {"the underpayment's order",
         "underpaymentorderreversal",
         "K",
         {{QStringLiteral("NMSU"), QStringLiteral("SKPDKB")},
          {QStringLiteral("AYSU"), QStringLiteral("K")},
          {QStringLiteral("NOSSP"), QStringLiteral("KB-1")}}},
    };
    // The clock is pinned to 10 April 2024, matching the THSET/BLSET/HRSET of 24/4/10 that
    // addPayment writes, so the order counts as paid today in the teller's window.
    platform::db::ServerClock::pin(QDateTime(QDate(2024, 4, 10), QTime(10, 5)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty tables; otherwise the previous case's return, orders and
        // audit row would remain.
        for (const char *table : {"sptht", "setbpd", "seto", "tblhistoriproses"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
        // The return carries both the SSP-1 order fields and the KB-1 assessment fields, so either
        // reversal finds its own document.
        addReturn("sptht", 12, 24, 3,
                  {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")},
                   {QStringLiteral("RPSSP"), 200000},
                   {QStringLiteral("NOKB"), 4},
                   {QStringLiteral("RPKB"), 50000},
                   {QStringLiteral("NOSKB"), QStringLiteral("KB-1")},
                   {QStringLiteral("RPSKB"), 50000}});
        // In the underpayment case, the override turns the order row into the SKPDKB document with
        // kind K and slip KB-1, matching the letter K typed in the teller's window.
        addPayment("setbpd", c.order);
        platform::ui::WorkWindow *w = showOrderToTeller(QString::fromLatin1(c.letter));
        ASSERT_NE(w, nullptr);
        // The order must be on screen with no message and the save enabled before the peer starts;
        // otherwise the save would not race the deletion.
        ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(child<QPushButton>(w, QStringLiteral("btsimpan"))->isEnabled());

        // The administrator has deleted the order and not yet committed; the teller saves.
        secondworkstation::Peer admin(appPath(), 12, QString(), 1000, QString::fromLatin1(c.job));
        ASSERT_TRUE(admin.waitUntilHolding());
        press(w, "btsimpan");
        EXPECT_EQ(admin.result(), QStringLiteral("stored"));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_NE(messages.shown()[0].kind, platform::ui::MessageKind::Error) << messages.shown()[0].text.toStdString();
        EXPECT_EQ(messages.shown()[0].text, bank::refusal::NoOrder) << "the order is gone, not booked";
        EXPECT_TRUE(paymentRows("setbpd").isEmpty());
        EXPECT_TRUE(paymentRows("seto").isEmpty()) << "nothing booked of a reversed order";
        ASSERT_EQ(audit().size(), 1);
        // Only the administrator's correction writes an audit row, and it ends in Hapus SSPD in
        // both cases.
        EXPECT_TRUE(audit().constFirst().endsWith(QStringLiteral("|Hapus SSPD"))) << "the correction's alone";
        messages.clear();
    }
}

} // namespace

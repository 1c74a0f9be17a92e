#include "CorrectionFixture.h"

#include "bank/HeldBooking.h"
#include "corrections/CorrectionOperations.h"
#include "payments/PaymentOperation.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

using testsupport::child;

namespace {

// Another workstation's bank teller validating taxpayer `nopok`'s hotel order
// of March 2024, its transaction held open before it commits.
[[maybe_unused]] const bool validationJob = secondworkstation::registerJob(
    QStringLiteral("correctionvalidation"), [](qint64 nopok, const QString &teller, const std::function<void()> &held) {
        return testsupport::BookMarchHotelOrderHeld(nopok, teller, held);
    });

// Another workstation's counter paying taxpayer `nopok`'s hotel return of
// March 2024, its transaction held open before it commits.
[[maybe_unused]] const bool paymentJob = secondworkstation::registerJob(
    QStringLiteral("correctionpayment"), [](qint64 nopok, const QString &slip, const std::function<void()> &held) {
        platform::db::Transaction tx(platform::db::Connection::record());
        payments::Payment p;
        p.row = {QStringLiteral("sptht"), nopok, 24, 3, 0};
        p.slipNumber = slip;
        p.slipEntryDate = p.receiptDate = p.penaltyDate = QDate(2024, 4, 10);
        const QString refusal = payments::PayReturn(p);
        if (!refusal.isEmpty())
            return refusal;
        held();
        tx.commit();
        return QString();
    });

class CorrectionConcurrencyTest : public testsupport::CorrectionTest {};

TEST_F(CorrectionConcurrencyTest, AnOrderValidatedWhileItIsReversedKeepsItsPayment)
{
    addReturn("sptht", 12, 24, 3,
              {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")}, {QStringLiteral("RPSSP"), 200000}});
    addPayment("setbpd");
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"));
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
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
    EXPECT_FALSE(paymentRows("seto").isEmpty());
    EXPECT_TRUE(audit().isEmpty());
}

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

} // namespace

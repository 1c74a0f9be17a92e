#include "PaymentFixture.h"

#include "payments/PaymentOperation.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/SecondWorkstation.h"

using testsupport::press;
using testsupport::type;

namespace {

class PaymentOperationTest : public testsupport::PaymentTest {
protected:
    // The payment of March 2024 as the counter window would hand it over.
    payments::Payment counterPayment(const QString &slip)
    {
        payments::Payment p;
        p.row = {QStringLiteral("sptibt"), Nopok, 24, 3, 0};
        p.basis = payments::Basis::Skpd;
        p.channel = payments::Channel::Counter;
        p.slipNumber = slip;
        p.slipEntryDate = p.receiptDate = p.penaltyDate = QDate(2024, 4, 15);
        return p;
    }
};

TEST_F(PaymentOperationTest, APaymentWhoseLaterWriteFailsLeavesNothingBehind)
{
    addReturn();
    const struct {
        bool transfer;
        const char *failing;
    } cases[] = {{false, "setbpd"}, {false, "tblhistoriproses"}, {true, "seto"}, {true, "tblhistoriproses"}};
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.failing);
        const std::string what = std::string(c.transfer ? "transfer, " : "counter, ") + c.failing;
        failWritesTo(table);
        payments::PaymentWindow *w = c.transfer ? openTransfer() : openCounter();
        search(w, QStringLiteral("24"), QStringLiteral("03"));
        messages.clear();
        pay(w, QStringLiteral("SSPD-1"), QStringLiteral("1.530.000"));
        ASSERT_EQ(messages.shown().size(), 1) << what;
        EXPECT_EQ(messages.shown()[0].kind, platform::ui::MessageKind::Error) << what;
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("injected failure"))) << what;
        expectNothingStored(what.c_str());
        EXPECT_EQ(previews.count(), 0) << what;
        // The clerk's input is still there: once the fault is gone the same save stores the payment.
        EXPECT_TRUE(saveEnabled(w)) << what;
        stopFailingWritesTo(table);
        messages.clear();
        press(w, "btsimpan");
        EXPECT_TRUE(messages.texts().isEmpty()) << what << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("SSPD-1")) << what;
        EXPECT_EQ(audit().size(), 1) << what;
        // Back to unpaid for the next case.
        exec(QStringLiteral("UPDATE \"sptibt\" SET RPSSP = NULL, NOSSP = NULL, THSSP = NULL, BLSSP = NULL, "
                            "HRSSP = NULL, THESSP = NULL, BLESSP = NULL, HRESSP = NULL"));
        for (const char *t : {"setbpd", "seto", "tblhistoriproses"})
            exec(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(t)));
        previews.clear();
    }
}

TEST_F(PaymentOperationTest, TwoWorkstationsPayingOneRowMakeOnePayment)
{
    addReturn();
    // Both clerks find the row unpaid.
    auto *w = openCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    ASSERT_TRUE(saveEnabled(w));
    // The other workstation stores its payment first.
    EXPECT_EQ(payments::PayReturn(counterPayment(QStringLiteral("SSPD-B"))), QString());
    // This one's save is refused by the row itself, and nothing of it is stored.
    pay(w, QStringLiteral("SSPD-A"), QStringLiteral("1.530.000"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    EXPECT_FALSE(saveEnabled(w));
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOSSP FROM \"setbpd\"")).toString(), QStringLiteral("SSPD-B"));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("SSPD-B"));
    EXPECT_EQ(audit().size(), 1);
    EXPECT_EQ(previews.count(), 0);
    // Likewise for an underpayment assessment, paid by its own columns.
    exec(QStringLiteral("UPDATE \"sptibt\" SET NOKB = 1, RPKB = 100000, PAJAKP = 100000, THBKB = 24, "
                        "BLBKB = 4, HRBKB = 20"));
    payments::Payment kb = counterPayment(QStringLiteral("KB-B"));
    kb.basis = payments::Basis::Skpdkb;
    EXPECT_EQ(payments::PayReturn(kb), QString());
    kb.slipNumber = QStringLiteral("KB-A");
    EXPECT_EQ(payments::PayReturn(kb), QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!"));
    EXPECT_EQ(count(QStringLiteral("setbpd")), 2);
}

// The second workstation's payment of March 2024 at the counter: the payment's
// own operation, its transaction held open before it commits.
[[maybe_unused]] const bool paymentJob = secondworkstation::registerJob(
    QStringLiteral("payment"), [](qint64 nopok, const QString &slip, const std::function<void()> &beforeCommit) {
        platform::db::Transaction held(platform::db::Connection::record());
        payments::Payment p;
        p.row = {QStringLiteral("sptibt"), nopok, 24, 3, 0};
        p.basis = payments::Basis::Skpd;
        p.slipNumber = slip;
        p.slipEntryDate = p.receiptDate = p.penaltyDate = QDate(2024, 4, 15);
        const QString refusal = payments::PayReturn(p);
        if (!refusal.isEmpty())
            return refusal;
        beforeCommit();
        held.commit();
        return QString();
    });

TEST_F(PaymentOperationTest, TwoWorkstationsSavingAtTheSameMomentMakeOnePayment)
{
    addReturn();
    auto *w = openCounter();
    search(w, QStringLiteral("24"), QStringLiteral("03"));
    type(w, "cxDBMaskEdit1", QStringLiteral("SSPD-A"));
    // Another program has marked the row paid and written its order, not yet committed.
    secondworkstation::Peer peer(appPath(), Nopok, QStringLiteral("SSPD-B"), 1000, QStringLiteral("payment"));
    ASSERT_TRUE(peer.waitUntilHolding());
    // This save waits for the other one, then finds the row paid.
    press(w, "btsimpan");
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data SSPD sudah pernah di inputkan...!!!")});
    EXPECT_EQ(count(QStringLiteral("setbpd")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOSSP FROM \"setbpd\"")).toString(), QStringLiteral("SSPD-B"));
    EXPECT_EQ(column("NOSSP").toString(), QStringLiteral("SSPD-B"));
    EXPECT_EQ(audit().size(), 1);
    EXPECT_EQ(previews.count(), 0);
}

} // namespace

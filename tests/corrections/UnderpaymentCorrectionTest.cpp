/*
 * Exercises the underpayment correction grid: its search lists only rows with an underpayment
 * assessment, the assessment can be cancelled, and the underpayment's order or bank booking can be
 * reversed. addAssessedPeriod seeds one hotel return that was paid at the counter and carries an
 * assessment, a second return, and two setbpd payments. payUnderpayment adds an underpayment
 * payment to a chosen table. Looped cases clear the tables and close the forms themselves, because
 * the fixture's SetUp runs only once per test. Each check compares the questions asked, the stored
 * columns, the remaining payment rows and the audit trail.
 */
#include "CorrectionFixture.h"

#include "corrections/CorrectionOperations.h"

using testsupport::child;

namespace {

// These are the questions the grid is expected to ask: cancelling the assessment, confirming that
// cancellation, and deleting a payment.
const QString Cancel = QStringLiteral("APAKAH KETETAPAN SKPDKB AKAN Di HAPUS ?");
const QString Confirm = QStringLiteral("APAKAH DATA AKAN DIBATALKAN?");
const QString Question = QStringLiteral("APAKAH DATA AKAN Di HAPUS ?");

class UnderpaymentCorrectionTest : public testsupport::CorrectionTest {
protected:
    // Taxpayer 12's hotel March 2024 with underpayment assessment 4, paid
    // first as a return at the counter (SSP-1, 10 April) and the restaurant's
    // underpayment of the same period.
    void addAssessedPeriod()
    {
        // After a cancellation, NAKB, NOUKB and the return's NOSSP are expected to keep their
        // values while the other assessment columns are emptied.
        addReturn("sptht", 12, 24, 3,
                  {{QStringLiteral("NOSSP"), QStringLiteral("SSP-1")},
                   {QStringLiteral("RPSSP"), 200000},
                   {QStringLiteral("THSSP"), 24},
                   {QStringLiteral("BLSSP"), 4},
                   {QStringLiteral("HRSSP"), 10},
                   {QStringLiteral("NOKB"), 4},
                   {QStringLiteral("THKB"), 24},
                   {QStringLiteral("BLKB"), 5},
                   {QStringLiteral("HRKB"), 2},
                   {QStringLiteral("RPKB"), 50000},
                   {QStringLiteral("NAKB"), 1000},
                   {QStringLiteral("NOUKB"), 9},
                   {QStringLiteral("NOPER"), QStringLiteral("P-1")}});
        // Taxpayer 15's return of the same period has no assessment, so the underpayment search
        // must not list it.
        addReturn("sptht", 15, 24, 3);
        addPayment("setbpd");
        // This AYT 2 row with AYSU "K" and slip "RM-KB" is another tax's underpayment payment of
        // the period. It must survive every reversal, as the expected setbpd rows show.
        addPayment("setbpd", {{QStringLiteral("AYT"), 2},
                              {QStringLiteral("AYSU"), QStringLiteral("K")},
                              {QStringLiteral("NOSSP"), QStringLiteral("RM-KB")}});
    }
    // The kind defaults to "K". The cases that pass "k" expect the same outcome, so the kind is
    // compared without regard to case.
    void payUnderpayment(const char *table, const char *kind = "K")
    {
        addPayment(table, {{QStringLiteral("AYSU"), QString::fromLatin1(kind)},
                           {QStringLiteral("NMSU"), QStringLiteral("SKPDKB")},
                           {QStringLiteral("NOSSP"), QStringLiteral("KB-1")},
                           {QStringLiteral("BLSET"), 6},
                           {QStringLiteral("RPSET"), 50000}});
    }
};

TEST_F(UnderpaymentCorrectionTest, TheSearchListsOnlyRowsWithAnUnderpaymentAssessment)
{
    addAssessedPeriod();
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"), true);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(found(), QStringList{QStringLiteral("12/3")});
    // In underpayment mode cxButton1 is hidden from the grid.
    EXPECT_FALSE(child<QPushButton>(g, QStringLiteral("cxButton1"))->isVisibleTo(g)) << "no row is deleted here";
    focusLine(g, 12, 3);
    // The offered text carries one position for each of cxButton4 to cxButton6, showing its number
    // when enabled and '-' when not; "4--" means cancellation only.
    EXPECT_EQ(offered(g), QStringLiteral("4--"));
}

TEST_F(UnderpaymentCorrectionTest, ThePaymentOfTheAssessmentInAnyCaseBlocksItsCancellation)
{
    const struct {
        // An underpayment payment in seto, with "K" or "k", or one in setbpd each block the
        // cancellation.
        const char *table, *kind;
    } cases[] = {{"seto", "K"}, {"seto", "k"}, {"setbpd", "K"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.table) + c.kind);
        CloseOtherForms(QString());
        // The tables are emptied in each pass, so one case's payment cannot block the next case.
        for (const char *table : {"sptht", "setbpd", "seto"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
        addAssessedPeriod();
        payUnderpayment(c.table, c.kind);
        CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"), true);
        ASSERT_NE(g, nullptr);
        focusLine(g, 12, 3);
        // The single yes answers the first question, and the refusal message follows it.
        correctWith(g, "cxButton4", {true});
        EXPECT_EQ(messages.texts(), (QStringList{Cancel, corrections::UnderpaymentPaid}));
        // NOKB keeps 4 and no audit row is written when the cancellation is refused.
        EXPECT_EQ(stored("sptht", 12, "NOKB"), QStringLiteral("4"));
        EXPECT_TRUE(audit().isEmpty());
    }
}

TEST_F(UnderpaymentCorrectionTest, TheCancellationEmptiesTheAssessmentAndKeepsItsIncreaseAndNumber)
{
    addAssessedPeriod();
    // Another tax's underpayment payment of the period does not block this one.
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"), true);
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
    // Two yes answers are needed: one for the cancellation question and one for its confirmation.
    correctWith(g, "cxButton4", {true, true});
    EXPECT_EQ(messages.questions(), (QStringList{Cancel, Confirm}));
    // The pipe-joined values show six empty assessment columns followed by NAKB 1000, NOUKB 9 and
    // the untouched return slip "SSP-1".
    EXPECT_EQ(storedColumns("sptht", 12, "NOKB,THKB,BLKB,HRKB,RPKB,NOPER,NAKB,NOUKB,NOSSP"),
              QStringLiteral("||||||1000|9|SSP-1"));
    EXPECT_EQ(audit(), QStringList{QStringLiteral("Hapus Ketetapan SKPDKBsptht TH:24 BL:3 Berhasil, Nopok :12|"
                                                  "kolbandir|Hapus Ketetapan SKPDKB")});
    EXPECT_TRUE(found().isEmpty()) << "the refreshed search no longer lists it";
}

TEST_F(UnderpaymentCorrectionTest, AReversalTakesBackOnlyTheUnderpaymentAndRestoresTheReturnsPayment)
{
    // An order alone is reversed through cxButton5 and audited as deleting the SSPD. A bank
    // booking is reversed through cxButton6, and a lower-case kind must act the same.
    const struct {
        const char *name;
        bool booked;
        const char *kind, *offers, *button, *audited;
    } cases[] = {
        {"ordered", false, "K", "-5-", "cxButton5", "Hapus SSPD"},
        {"booked", true, "K", "--6", "cxButton6", "Hapus Setoran Bank"},
        {"booked in lower case", true, "k", "--6", "cxButton6", "Hapus Setoran Bank"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CloseOtherForms(QString());
        // tblhistoriproses is also cleared, so each pass sees exactly one audit row of its own.
        for (const char *table : {"sptht", "setbpd", "seto", "tblhistoriproses"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
        addAssessedPeriod();
        // The underpayment's payment: it wrote its slip and amount and, as an
        // older program did, its slip into the return's payment columns too.
        exec(QStringLiteral("update \"sptht\" set NOSKB = 'KB-1', RPSKB = 50000, NOSSP = 'KB-1', BLSSP = 6 "
                            "where NOPOK = 12"));
        payUnderpayment("setbpd", c.kind);
        if (c.booked)
            payUnderpayment("seto", c.kind);
        CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"), true);
        ASSERT_NE(g, nullptr);
        focusLine(g, 12, 3);
        // Only the order and receipts positions are compared; the first position is dropped from
        // both sides.
        EXPECT_EQ(offered(g).mid(1), QString::fromLatin1(c.offers).mid(1));
        correctWith(g, c.button);
        EXPECT_EQ(messages.texts(), QStringList{Question});
        // Only the underpayment's KB-1 rows are removed: the return's own SSP-1 payment and the
        // other tax's RM-KB row stay.
        EXPECT_EQ(paymentRows("setbpd"),
                  (QStringList{QStringLiteral("12/3/ 1.1.1  SSP-1"), QStringLiteral("12/3/ 1.2.1 K RM-KB")}));
        EXPECT_TRUE(paymentRows("seto").isEmpty());
        // NOSKB and RPSKB are emptied, while NOSSP and BLSSP go back from KB-1 and 6 to SSP-1 and
        // 4, taken from the remaining return payment. BLESSP is also 4, and the assessment's NOKB
        // and RPKB are kept.
        EXPECT_EQ(storedColumns("sptht", 12, "NOSKB,RPSKB,NOSSP,BLSSP,BLESSP,HRSSP,RPSSP,NOKB,RPKB"),
                  QStringLiteral("||SSP-1|4|4|10|200000|4|50000"));
        ASSERT_EQ(audit().size(), 1);
        EXPECT_TRUE(audit().constFirst().endsWith(QStringLiteral("|kolbandir|") + QString::fromLatin1(c.audited)));
    }
}

TEST_F(UnderpaymentCorrectionTest, WithNoPaymentOfTheReturnLeftItsPaymentColumnsAreEmptied)
{
    addAssessedPeriod();
    // Deleting the setbpd rows with a null AYSU removes the return's own payment, leaving the
    // other tax's RM-KB row.
    exec(QStringLiteral("delete from \"setbpd\" where AYSU IS NULL"));
    exec(QStringLiteral("update \"sptht\" set NOSSP = 'KB-1' where NOPOK = 12"));
    payUnderpayment("setbpd");
    // Late charges alone of the return: they restore nothing.
    addPayment("setbpd", {{QStringLiteral("NOSSP"), QStringLiteral("DND-1")},
                          {QStringLiteral("RPSKP"), 0},
                          {QStringLiteral("RPSET"), 4000}});
    CorrectionGrid *g = searchFor(QStringLiteral("Pajak Hotel"), true);
    ASSERT_NE(g, nullptr);
    focusLine(g, 12, 3);
    correctWith(g, "cxButton5");
    // With no payment of the return left to copy from, every payment column of the return is
    // emptied instead of being restored.
    EXPECT_EQ(storedColumns("sptht", 12, "NOSSP,THSSP,BLSSP,HRSSP,THESSP,BLESSP,HRESSP,RPSSP"),
              QStringLiteral("|||||||"));
    // Nothing of the underpayment's payment is left to reverse.
    focusLine(g, 12, 3);
    // The button is enabled by hand so that the operation's own check is reached after the grid
    // has disabled it.
    child<QPushButton>(g, QStringLiteral("cxButton5"))->setEnabled(true);
    correctWith(g, "cxButton5");
    // The second attempt is still asked, then refused with NoUnderpaymentOrder, and it adds no
    // audit row.
    EXPECT_EQ(messages.texts(), (QStringList{Question, corrections::NoUnderpaymentOrder}));
    EXPECT_EQ(audit().size(), 1);
}

} // namespace

/*
 * Checks the late-payment rules: counting started months between a due date and a payment date,
 * the capped two-percent penalty with half-up rounding, the interest, penalty and principal
 * charged for each basis and payment channel, the basis texts and small predicates, and the
 * receipt rows a booked payment is split into. Most tests run a table of cases through the
 * function under test. Each case streams its inputs into the failure message, so a failing row
 * identifies itself. The charge tests all read one fixture document whose two due dates fall on 10
 * March 2024.
 */
#include "payments/rules/LatePayment.h"
#include "PaymentPrinting.h"
#include "payments/rules/PaymentCharges.h"

#include <gtest/gtest.h>

using namespace payments;

namespace {

TEST(LatePaymentTest, LateMonthsAreCountedOnDates)
{
    // Each case pairs a due date and a payment date with the expected count. For example, from 31
    // January 2024 the steps land on 29 February and then on 29 March, so a payment on 29 March
    // counts 2 and one on 30 March counts 3. An invalid due date counts 0.
    const struct {
        QDate due, paid;
        int months;
    } cases[] = {
        {QDate(2024, 3, 10), QDate(2024, 3, 9), 0},
        {QDate(2024, 3, 10), QDate(2024, 3, 10), 0}, // the due date itself is on time
        {QDate(2024, 3, 10), QDate(2024, 3, 11), 1}, // one day later: one started month
        {QDate(2024, 3, 10), QDate(2024, 4, 10), 1},
        {QDate(2024, 3, 10), QDate(2024, 4, 11), 2},
        // Month ends: each step is taken from the previous one, so the 31st stays clipped.
        {QDate(2024, 1, 31), QDate(2024, 2, 29), 1},
        {QDate(2024, 1, 31), QDate(2024, 3, 1), 2},
        {QDate(2024, 1, 31), QDate(2024, 3, 29), 2},
        {QDate(2024, 1, 31), QDate(2024, 3, 30), 3},
        {QDate(2023, 1, 31), QDate(2023, 3, 1), 2}, // 28 February in a common year
        // Over a year end, and far beyond the cap (the count itself has none).
        {QDate(2023, 12, 15), QDate(2024, 1, 16), 2},
        {QDate(2022, 1, 10), QDate(2024, 7, 10), 30},
        {QDate(), QDate(2024, 3, 11), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CountLateMonths(c.due, c.paid), c.months)
            << c.due.toString(Qt::ISODate).toStdString() << " paid " << c.paid.toString(Qt::ISODate).toStdString();
}

TEST(LatePaymentTest, PenaltyIsTwoPercentAStartedMonthCappedAndRoundedHalfUp)
{
    // Each case gives a base as decimal text, a month count and the expected penalty. Months above
    // 24 count as 24, so 1000000 over 30 months is 1000000 x 24 x 2 % = 480000. The result is
    // rounded to whole rupiah, with an exact half going up.
    const struct {
        const char *base;
        int months;
        const char *penalty;
    } cases[] = {
        {"1000000", 0, "0"},
        {"1000000", 1, "20000"},
        {"1000000", 3, "60000"},
        {"1000000", 24, "480000"},
        {"1000000", 30, "480000"},  // at most 24 months: 48 %
        {"1001", 30, "480"},        // 480.48
        {"1010", 30, "485"},        // 484.8
        {"25", 1, "1"},             // 0.5 rounds up
        {"75", 1, "2"},             // 1.5 rounds up (half to even would give 2 as well)
        {"125", 1, "3"},            // 2.5 rounds up, not to the even 2
        {"124", 1, "2"},            // 2.48
        {"1500025", 1, "30001"},    // 30000.5
        {"1500000.25", 1, "30000"}, // 30000.005
        {"1000000", -1, "0"},
    };
    // Both texts go through Money::fromDecimal and are dereferenced, so every literal in the table
    // has to parse.
    for (const auto &c : cases)
        EXPECT_EQ(LatePenalty(*Money::fromDecimal(QString::fromLatin1(c.base)), c.months),
                  *Money::fromDecimal(QString::fromLatin1(c.penalty)))
            << c.base << " for " << c.months;
}

// PAJAK is the principal of SPTPD, SKPD and STPD and the base of the SKPD penalty. BUSPT is the
// interest of SPTPD and SKPD, BUSTP that of STPD and BUKB that of SKPDKB. PAJAKP is the SKPDKB
// principal, and RPKB and NAKB make up its counter penalty.
DocumentAmounts document()
{
    DocumentAmounts d;
    d.pajak = Money::rupiah(1000000);
    d.buspt = Money::rupiah(40000);
    d.bustp = Money::rupiah(30000);
    d.bukb = Money::rupiah(15000);
    d.rpkb = Money::rupiah(1000000);
    d.pajakp = Money::rupiah(1200000);
    d.nakb = Money::rupiah(250000);
    d.assessmentDue = QDate(2024, 3, 10);
    d.underpaymentDue = QDate(2024, 3, 10);
    return d;
}

TEST(LatePaymentTest, ChargesByBasisAndChannel)
{
    // From 10 March 2024, 10 April and 10 May complete two months and 1 June starts the third, so
    // each penalty-counting case reports 3.
    const QDate threeMonthsLate(2024, 6, 1);
    const struct {
        Basis basis;
        Channel channel;
        qint64 interest, penalty, principal, withoutIncrease;
        int months;
    } cases[] = {
        // A return bears its stored interest only, wherever it is paid.
        {Basis::Sptpd, Channel::Counter, 40000, 0, 1000000, 0, 0},
        {Basis::Sptpd, Channel::Transfer, 40000, 0, 1000000, 0, 0},
        // An assessment: 2 % of PAJAK for each started month after its due date.
        {Basis::Skpd, Channel::Counter, 40000, 60000, 1000000, 0, 3},
        {Basis::Skpd, Channel::Transfer, 40000, 60000, 1000000, 0, 3},
        {Basis::Stpd, Channel::Counter, 30000, 0, 1000000, 0, 0},
        // An underpayment assessment at the counter: RPKB x 6 % + NAKB; its principal is PAJAKP.
        {Basis::Skpdkb, Channel::Counter, 15000, 310000, 1200000, 60000, 3},
        // By transfer it bears no penalty: what is booked is BUKB + PAJAKP.
        {Basis::Skpdkb, Channel::Transfer, 15000, 0, 1200000, 0, 0},
    };
    for (const auto &c : cases) {
        const auto charges = ChargesOf(c.basis, c.channel, document(), threeMonthsLate);
        ASSERT_TRUE(charges.has_value()) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->interest, Money::rupiah(c.interest)) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->penalty, Money::rupiah(c.penalty)) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->principal, Money::rupiah(c.principal)) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->penaltyWithoutIncrease, Money::rupiah(c.withoutIncrease))
            << BasisText(c.basis).toStdString();
        // lateMonths stays 0 wherever no penalty is counted, even though the payment is late; the
        // total is the plain sum of the three parts.
        EXPECT_EQ(charges->lateMonths, c.months) << BasisText(c.basis).toStdString();
        EXPECT_EQ(charges->total(), Money::rupiah(c.interest + c.penalty + c.principal));
    }

    // On the due date nothing is added; the underpayment penalty is capped at 24 months and rounded once.
    EXPECT_EQ(ChargesOf(Basis::Skpd, Channel::Counter, document(), QDate(2024, 3, 10))->penalty, Money());
    // From 10 March 2024 to 1 September 2026 is 30 started months, capped to 24, so RPKB 1001
    // gives 480.48. Rounding that alone would give 480, and only adding BUNGARP before rounding
    // reaches 481. NAKB is zeroed, and the penalty and the figure without increase both come to
    // 481.
    DocumentAmounts odd = document();
    odd.rpkb = *Money::fromDecimal(u"1001");
    odd.nakb = Money();
    odd.bungarp = *Money::fromDecimal(u"0.02");
    const auto capped = ChargesOf(Basis::Skpdkb, Channel::Counter, odd, QDate(2026, 9, 1));
    EXPECT_EQ(capped->lateMonths, 30);
    EXPECT_EQ(capped->penalty, Money::rupiah(481)) << "480.48 + 0.02 = 480.50, rounded half up once";
    EXPECT_EQ(capped->penaltyWithoutIncrease, Money::rupiah(481));

    // A penalty without its due date cannot be counted.
    DocumentAmounts undated = document();
    // Without due dates, only the cases that count late months give no value: the SKPD penalty and
    // the SKPDKB counter penalty. An SKPDKB transfer and an SPTPD return still give charges, the
    // latter even with an invalid payment date.
    undated.assessmentDue = undated.underpaymentDue = QDate();
    EXPECT_FALSE(ChargesOf(Basis::Skpd, Channel::Transfer, undated, threeMonthsLate).has_value());
    EXPECT_FALSE(ChargesOf(Basis::Skpdkb, Channel::Counter, undated, threeMonthsLate).has_value());
    EXPECT_TRUE(ChargesOf(Basis::Skpdkb, Channel::Transfer, undated, threeMonthsLate).has_value());
    EXPECT_TRUE(ChargesOf(Basis::Sptpd, Channel::Counter, undated, QDate()).has_value());
}

TEST(LatePaymentTest, BasisTextsAndTheSmallRules)
{
    // The texts follow the Basis order and are matched exactly, so a placeholder entry and a
    // lower-case spelling yield no basis.
    EXPECT_EQ(BasisTexts(), QStringList({QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("STPD"),
                                         QStringLiteral("SKPDKB")}));
    EXPECT_EQ(BasisFromText(QStringLiteral("SKPDKB")), Basis::Skpdkb);
    EXPECT_FALSE(BasisFromText(QStringLiteral("====Pilih Item====")).has_value());
    EXPECT_FALSE(BasisFromText(QStringLiteral("skpd")).has_value());
    EXPECT_EQ(PaymentKind(Basis::Stpd), QStringLiteral("T"));
    EXPECT_EQ(PaymentKind(Basis::Skpdkb), QStringLiteral("K"));
    EXPECT_EQ(PaymentKind(Basis::Skpd), QString());

    // A number counts only when the text, with surrounding spaces ignored, is a whole number above
    // zero.
    EXPECT_TRUE(HasAssessmentNumber(QStringLiteral(" 12 ")));
    for (const char *none : {"", "0", "-3", "12/SKPD"})
        EXPECT_FALSE(HasAssessmentNumber(QString::fromLatin1(none))) << none;

    // The 5,000,000 floor flags one rupiah below it for the form code sptrm under SPTPD. Another
    // basis or another form code is not flagged here, even at zero turnover.
    const Money floor = Money::rupiah(5000000);
    EXPECT_TRUE(BelowRestaurantTurnoverFloor(QStringLiteral("sptrm"), Basis::Sptpd, floor - Money::rupiah(1)));
    EXPECT_FALSE(BelowRestaurantTurnoverFloor(QStringLiteral("sptrm"), Basis::Skpd, floor));
    EXPECT_FALSE(BelowRestaurantTurnoverFloor(QStringLiteral("sptrm"), Basis::Stpd, Money()));
    EXPECT_FALSE(BelowRestaurantTurnoverFloor(QStringLiteral("sptht"), Basis::Sptpd, Money()));

    // The stamp is BKP, spaces, the operator name, spaces, then the date as dd:MM:yy and the time
    // as hh:mm:ss with nothing between them. The second check shows single-digit fields are
    // zero-padded.
    EXPECT_EQ(ClerkStamp(QStringLiteral("kasir"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("BKP     kasir  05:03:2414:07:09"));
    EXPECT_TRUE(ClerkStamp(QStringLiteral("kasir"), QDateTime(QDate(2024, 2, 1), QTime(8, 5, 3)))
                    .endsWith(QStringLiteral("01:02:2408:05:03")));
}

TEST(LatePaymentTest, ReceiptRowsOfAPaymentBookedAtOnce)
{
    using Part = ReceiptLine::Part;
    // The principal row repeats this triple as PJK, AYT and JEN, while the interest and penalty
    // rows carry 4-6-7 and 4-7-7 as expected below.
    const TaxAccount parking{1, 7, 2};
    Charges all;
    all.interest = Money::rupiah(40000);
    all.penalty = Money::rupiah(60000);
    all.principal = Money::rupiah(1000000);
    // With all three amounts set, the rows come as interest, penalty, principal. Only the first is
    // stamped, and the principal row also carries the interest amount.
    const QVector<ReceiptLine> rows = ReceiptLines(Basis::Skpd, all, parking);
    ASSERT_EQ(rows.size(), 3);
    const struct {
        Part part;
        const char *label;
        qint64 amount, interest, penalty;
        int pjk, ayt, jen;
        bool stamped;
    } expected[] = {{Part::Interest, "BNG SKP", 40000, 40000, 0, 4, 6, 7, true},
                    {Part::Penalty, "DND SKP", 60000, 0, 60000, 4, 7, 7, false},
                    {Part::Principal, "SKPD", 1000000, 40000, 0, 1, 7, 2, false}};
    for (int i = 0; i < 3; ++i) {
        const ReceiptLine &r = rows[i];
        const auto &e = expected[i];
        EXPECT_EQ(r.part, e.part) << i;
        EXPECT_EQ(r.label, QString::fromLatin1(e.label)) << i;
        EXPECT_EQ(r.amount, Money::rupiah(e.amount)) << i;
        EXPECT_EQ(r.interest, Money::rupiah(e.interest)) << i;
        EXPECT_EQ(r.penalty, Money::rupiah(e.penalty)) << i;
        EXPECT_EQ(std::tuple(r.pjk, r.ayt, r.jen), std::tuple(e.pjk, e.ayt, e.jen)) << i;
        EXPECT_EQ(r.stamped, e.stamped) << i;
    }

    // Without interest and penalty one row: the principal, which then carries the stamp.
    Charges bare;
    // Zero interest and penalty drop their rows, so the single principal row takes the stamp.
    bare.principal = Money::rupiah(500000);
    const QVector<ReceiptLine> one = ReceiptLines(Basis::Sptpd, bare, parking);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].label, QStringLiteral("SPTPD"));
    EXPECT_TRUE(one[0].stamped);
    EXPECT_EQ(one[0].interest, Money());

    // The labels of a tax bill and of an underpayment assessment.
    EXPECT_EQ(ReceiptLines(Basis::Stpd, all, parking)[0].label, QStringLiteral("BNG STP"));
    EXPECT_EQ(ReceiptLines(Basis::Skpdkb, all, parking)[1].label, QStringLiteral("DND KB"));
    EXPECT_EQ(ReceiptLines(Basis::Skpdkb, all, parking)[2].label, QStringLiteral("SKPDKB"));
}

} // namespace

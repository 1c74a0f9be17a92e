/*
 * Unit tests of the rules behind the follow-up letters, called directly with no window or
 * database. They cover the amounts due and overpaid, the monthly tax bill interest, and the next
 * document number taken from the numbers in use. They also cover the issue-date filter read from a
 * list's edits, the two-digit list tax year, and the title and return table of each tax kind. Case
 * tables are walked in loops, and each failure echoes its inputs.
 */
#include "followup/rules/LetterRules.h"
#include "assessments/rules/DocumentNumbers.h"

#include <gtest/gtest.h>

using namespace followup;

namespace {

// Wraps a whole-rupiah amount in an optional, so the calls can mix present and absent amounts.
std::optional<Money> rp(qint64 whole) { return Money::rupiah(whole); }

TEST(LetterRulesTest, AmountsDueAndOverpaidCountEmptyAsZeroAndLeaveThePenaltyOut)
{
    // Audited tax, tax bill interest, interest, increase: the penalty has no place in the sum.
    EXPECT_EQ(UnderpaymentDue(rp(1000000), rp(0), rp(40000), rp(250000)), Money::rupiah(1290000));
    // 1,000,000 + 5,000 tax bill interest + 40,000 + 250,000 = 1,295,000. The second argument is
    // added like the others.
    EXPECT_EQ(UnderpaymentDue(rp(1000000), rp(5000), rp(40000), rp(250000)), Money::rupiah(1295000));
    // Absent amounts count as zero, leaving only the 40,000 interest.
    EXPECT_EQ(UnderpaymentDue(std::nullopt, std::nullopt, rp(40000), std::nullopt), Money::rupiah(40000));
    // Paid, audited tax, interest, increase.
    EXPECT_EQ(OverpaidAmount(rp(1000000), rp(700000), rp(20000), rp(30000)), Money::rupiah(250000));
    // The result may go negative: 500,000 paid − 700,000 audited = −200,000.
    EXPECT_EQ(OverpaidAmount(rp(500000), rp(700000), std::nullopt, std::nullopt), Money::rupiah(-200000));
    EXPECT_EQ(OverpaidAmount(std::nullopt, std::nullopt, std::nullopt, std::nullopt), Money());
}

TEST(LetterRulesTest, TaxBillInterestIsTwoPercentAMonthTiesToEven)
{
    // Two percent per month with halves rounded to even. For example, 3 × 2% × 1,000,000 = 60,000,
    // and 1 × 2% × 12,525 = 250.5, which rounds to 250. Negative months give no value.
    const struct {
        int months;
        qint64 tax;
        std::optional<qint64> interest;
    } cases[] = {
        {3, 1000000, 60000}, {0, 1000000, 0}, {1, 12525, 250}, // 250.5 to the even 250
        {1, 12575, 252},                                       // 251.5 to the even 252
        {1, 12526, 251},     {24, 100, 48},   {-1, 1000000, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<Money> got = TaxBillInterest(c.months, Money::rupiah(c.tax));
        ASSERT_EQ(got.has_value(), c.interest.has_value()) << c.months << " months of " << c.tax;
        if (c.interest) {
            EXPECT_EQ(*got, Money::rupiah(*c.interest)) << c.months << " months of " << c.tax;
        }
    }
}

TEST(LetterRulesTest, NextNumberComparesNumbersAndSkipsWhatIsNoNumber)
{
    // The next number is the highest numeric value in use plus one, compared as numbers. Texts
    // that are no whole number are skipped, and an empty list gives 1. For {0, −4, 3} the highest
    // is 3, so the next is 4.
    const struct {
        QVariantList inUse;
        qint64 next;
    } cases[] = {
        {{}, 1},
        {{9, 10}, 11},                                                    // 10 after 9, not "9" after "10"
        {{QStringLiteral("9"), QStringLiteral("10")}, 11},                // digit text as numbers
        {{5, QStringLiteral("12a"), QStringLiteral(" "), QVariant()}, 6}, // a stray text skipped
        {{0, -4, 3}, 4},
        {{QStringLiteral("abc")}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(assessments::NextDocumentNumber(c.inUse), c.next);
    // Leading zeros parse to the number, while a decimal text gives no number.
    EXPECT_EQ(assessments::DocumentNumberOf(QStringLiteral("007")), 7);
    EXPECT_FALSE(assessments::DocumentNumberOf(QStringLiteral("7.5")));
}

TEST(LetterRulesTest, IssueDateOfAListComesFromTheDateOrTheSmallEdits)
{
    // The year edit is required when the date edit is empty, even if month and day are filled. A
    // year that is not all digits is refused with its own message.
    const struct {
        QDate date;
        const char *year, *month, *day;
        std::optional<IssueFilter> filter;
        const char *refusal;
    } cases[] = {
        // The date edit wins over the small edits.
        {QDate(2024, 3, 5), "23", "1", "1", IssueFilter{24, 3, 5}, ""},
        {{}, "24", "3", "", IssueFilter{24, 3, std::nullopt}, ""},
        {{}, "24", "", "", IssueFilter{24, std::nullopt, std::nullopt}, ""},
        {{}, "24", "", "7", IssueFilter{24, std::nullopt, 7}, ""},
        {{}, "", "3", "5", std::nullopt, "Tanggal Cetak Harus Diisi...!!!"},
        {{}, "2x", "", "", std::nullopt, "Tanggal Cetak Hanya Boleh Diisi Angka...!!!"},
    };
    for (const auto &c : cases) {
        QString refusal;
        const auto got = ReadIssueFilter(c.date, QString::fromLatin1(c.year), QString::fromLatin1(c.month),
                                         QString::fromLatin1(c.day), &refusal);
        ASSERT_EQ(got.has_value(), c.filter.has_value()) << c.year;
        EXPECT_EQ(refusal, QString::fromLatin1(c.refusal));
        if (got) {
            EXPECT_EQ(got->year, c.filter->year);
            EXPECT_EQ(got->month, c.filter->month);
            EXPECT_EQ(got->day, c.filter->day);
        }
    }
    // Years from 2000 map to their last two digits. Earlier years give no list tax year.
    EXPECT_EQ(ListTaxYear(2014), 14);
    EXPECT_EQ(ListTaxYear(2000), 0);
    EXPECT_FALSE(ListTaxYear(1999));
}

TEST(LetterRulesTest, TaxKindsHaveTheirTitleAndTable)
{
    // A kind code with no title gives an empty string, as does a table that has no tax kind.
    EXPECT_EQ(TaxKindTitle(QStringLiteral("7")), QStringLiteral("PARKIR"));
    EXPECT_EQ(TaxKindTitle(QStringLiteral("8")), QStringLiteral("AIR TANAH"));
    EXPECT_EQ(TaxKindTitle(QStringLiteral("5")), QString());
    EXPECT_EQ(TaxKindOfReturnTable(QStringLiteral("spttb")), QStringLiteral("11"));
    EXPECT_EQ(TaxKindOfReturnTable(QStringLiteral("wpr")), QString());
}

} // namespace

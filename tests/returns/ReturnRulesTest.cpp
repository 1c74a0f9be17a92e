/*
 * Unit tests of the return rules, with no database or window. They cover the filing deadline, the
 * count of deadlines passed, and the tax, relief and late interest of a return with half-to-even
 * rounding. They also cover the signs that tell a missing-return placeholder from a processed
 * return, and which accounts and groups each tax kind accepts. Each test walks a case table and
 * names the failing case in its message. rp and pct dereference the parse result, so every literal
 * passed to them must be a valid decimal.
 */
#include "returns/rules/Deadlines.h"
#include "returns/rules/ReturnKinds.h"
#include "returns/rules/ReturnRows.h"
#include "returns/rules/ReturnTax.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace returns;

namespace {

Money rp(const char *decimal) { return *Money::fromDecimal(QString::fromLatin1(decimal)); }
Rate pct(const char *decimal) { return *Rate::fromDecimal(QString::fromLatin1(decimal)); }

// The deadline is the given day of the month after the period, and December rolls into January of
// the next year.
TEST(ReturnDeadlineTest, TheDeadlineDayOfTheMonthAfterThePeriod)
{
    const struct {
        int year, month, day;
        QDate deadline;
    } cases[] = {
        {2024, 3, 10, QDate(2024, 4, 10)},  {2024, 3, 15, QDate(2024, 4, 15)}, // entertainment
        {2024, 1, 10, QDate(2024, 2, 10)},                                     // a 31-day month
        {2024, 2, 10, QDate(2024, 3, 10)},                                     // a leap-year February
        {2024, 12, 10, QDate(2025, 1, 10)},                                    // December: January of the next year
        {2024, 12, 15, QDate(2025, 1, 15)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReturnDeadline(c.year, c.month, c.day), c.deadline) << c.year << "-" << c.month << " D" << c.day;
}

// Receipt up to and on the first deadline counts 0, and each later deadline day passed adds one.
// For March with day 10: 11 April gives 1, 10 May still 1, and 11 May 2.
TEST(ReturnDeadlineTest, MonthsLateCountEveryDeadlinePassed)
{
    const struct {
        int year, month, day;
        QDate received;
        int months;
    } cases[] = {
        // March, deadline on the 10th
        {2024, 3, 10, QDate(2024, 3, 25), 0}, // inside the period month
        {2024, 3, 10, QDate(2024, 4, 10), 0}, // on the deadline
        {2024, 3, 10, QDate(2024, 4, 11), 1}, // one day late
        {2024, 3, 10, QDate(2024, 5, 10), 1}, // on the next month's deadline
        {2024, 3, 10, QDate(2024, 5, 11), 2},
        {2024, 3, 10, QDate(2024, 12, 11), 9},
        {2024, 3, 10, QDate(2026, 3, 11), 24}, // no cap
        // March, deadline on the 15th (entertainment)
        {2024, 3, 15, QDate(2024, 4, 15), 0},
        {2024, 3, 15, QDate(2024, 4, 16), 1},
        {2024, 3, 15, QDate(2024, 5, 11), 1},
        // months of different lengths: January (31), February of a leap year and of another year
        {2024, 1, 10, QDate(2024, 2, 29), 1},
        {2024, 2, 10, QDate(2024, 3, 10), 0},
        {2024, 2, 10, QDate(2024, 3, 11), 1},
        {2023, 2, 10, QDate(2023, 3, 11), 1},
        {2024, 1, 10, QDate(2024, 3, 31), 2},
        // December: the deadlines lie in the next year
        {2024, 12, 10, QDate(2025, 1, 10), 0},
        {2024, 12, 10, QDate(2025, 1, 11), 1},
        {2024, 12, 10, QDate(2025, 3, 11), 3},
        {2024, 12, 15, QDate(2025, 1, 15), 0},
        {2024, 12, 15, QDate(2025, 1, 16), 1},
        {2024, 11, 10, QDate(2025, 1, 11), 2},
        // received before the period ends, or not at all
        {2024, 3, 10, QDate(2024, 2, 1), 0},
        {2024, 3, 10, QDate(), 0},
    };
    // A receipt before the period, or with no date at all, counts no months.
    for (const auto &c : cases)
        EXPECT_EQ(CountDeadlineMonths(c.received, c.year, c.month, c.day), c.months)
            << c.year << "-" << c.month << " D" << c.day << " received "
            << c.received.toString(Qt::ISODate).toStdString();
}

// Interest is 2 % of the pre-relief tax per month late. 10,000,000 at 10 % is a tax of 1,000,000,
// so two months give 40,000. With 25 % relief the tax falls to 750,000, the interest stays 40,000,
// and the total is 790,000.
TEST(ReturnTaxTest, TaxReliefAndLateInterestRoundHalfToEven)
{
    const struct {
        const char *what;
        const char *turnover, *rate;
        std::optional<int> relief;
        int months;
        const char *tax, *reliefAmount, *interest, *total; // reliefAmount "" when none
    } cases[] = {
        {"on time", "10000000", "10", {}, 0, "1000000", "", "0", "1000000"},
        {"two months late", "10000000", "10", {}, 2, "1000000", "", "40000", "1040000"},
        {"relief of 25 %: interest on the tax before relief", "10000000", "10", 25, 2, "750000", "250000", "40000",
         "790000"},
        {"daily turnover times 30 days", "3000000", "10", {}, 0, "300000", "", "0", "300000"},
        {"no cap on the months", "1000000", "10", {}, 36, "100000", "", "72000", "172000"},
        {"a rate with a fraction", "1000000", "2.5", {}, 1, "25000", "", "500", "25500"},
        {"a rate of four decimals", "1000000", "0.1234", {}, 0, "1234", "", "0", "1234"},
        // the tax at .5: the even neighbour
        {"100000.5 stays 100000", "1000005", "10", {}, 0, "100000", "", "0", "100000"},
        {"100001.5 goes to 100002", "1000015", "10", {}, 0, "100002", "", "0", "100002"},
        {"just above the half", "1000005.01", "10", {}, 0, "100001", "", "0", "100001"},
        {"just below the half", "1000004.99", "10", {}, 0, "100000", "", "0", "100000"},
        // the interest at .5: 0.2 % of the turnover a month at 10 %
        {"interest 0.5 goes to 0", "250", "10", {}, 1, "25", "", "0", "25"},
        {"interest 1.5 goes to 2", "750", "10", {}, 1, "75", "", "2", "77"},
        {"interest 2.5 goes to 2", "1250", "10", {}, 1, "125", "", "2", "127"},
        // the tax and the relief each at .5: each goes to its own even neighbour
        {"tax 0.5 and relief 0.5", "10", "10", 50, 0, "0", "0", "0", "0"},
        {"tax 2.5 and relief 2.5", "50", "10", 50, 0, "2", "2", "0", "2"},
        {"tax 0.5 and relief 1.5", "20", "10", 75, 0, "0", "2", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // total() is the tax after relief plus interest, so relief is not subtracted twice. In the
        // 75 % case the tax is 0.5, which rounds to 0, and the relief is 2, so the total is 0.
        const ReturnAmounts a = ComputeReturn(rp(c.turnover), pct(c.rate), c.relief, c.months);
        EXPECT_EQ(a.tax.toDecimal(), QString::fromLatin1(c.tax));
        EXPECT_EQ(a.relief ? a.relief->toDecimal() : QString(), QString::fromLatin1(c.reliefAmount));
        EXPECT_EQ(a.interest.toDecimal(), QString::fromLatin1(c.interest));
        EXPECT_EQ(a.total().toDecimal(), QString::fromLatin1(c.total));
        // LateReturnInterest must agree with the interest ComputeReturn gives for the same
        // turnover, rate and months.
        EXPECT_EQ(LateReturnInterest(rp(c.turnover), pct(c.rate), c.months), a.interest);
    }
}

TEST(ReturnTaxTest, ATurnoverFinerThanSenIsNoTurnover)
{
    // A turnover with a third decimal place makes ComputeReturn throw, while LateReturnInterest
    // gives zero when no month is late.
    EXPECT_THROW(ComputeReturn(rp("1000.005"), pct("10"), {}, 0), std::invalid_argument);
    EXPECT_EQ(LateReturnInterest(rp("1000.005"), pct("10"), 0), Money()) << "not late: nothing to compute";
}

TEST(ReturnTaxTest, ARateColumnReadAsAnAmountIsThatRate)
{
    // PercentRate reads an amount holding a percent figure as that same rate, for whole,
    // fractional and zero values.
    for (const char *rate : {"10", "2.5", "0.1234", "35", "0"})
        EXPECT_EQ(PercentRate(rp(rate)), pct(rate)) << rate;
}

TEST(ReturnRowsTest, APlaceholderHasEverySignAndARealReturnNever)
{
    const QVariant none;
    const QString empty;
    // The placeholder as the copy into a later month and the reminder records leave it.
    const ReturnRowSigns placeholder{3, 1, 0, 3, 0, 0, none, none};
    // with() copies the placeholder and applies one change, so each case differs from it in just
    // the fields it names.
    auto with = [&](auto change) {
        ReturnRowSigns s = placeholder;
        change(s);
        return s;
    };
    // A placeholder tolerates empty or textual numbers and an empty payment number. Any turnover,
    // tax, other date or other entry day makes it a real return. An assessment number, even 0, or
    // a payment number marks it processed.
    const struct {
        const char *what;
        ReturnRowSigns row;
        bool placeholder, processed;
    } cases[] = {
        {"the placeholder", placeholder, true, false},
        {"turnover and tax left empty", with([&](auto &s) { s.rpomz = none, s.pajak = none; }), true, false},
        {"numbers kept as text", with([](auto &s) { s.hrspt = QStringLiteral("1"), s.hrespt = QStringLiteral("0"); }),
         true, false},
        {"an empty payment number is no payment", with([&](auto &s) { s.nossp = empty; }), true, false},
        {"a one-day return dated and entered on the 1st of the period month",
         with([&](auto &s) { s.hrespt = 1, s.rpomz = none, s.pajak = 50000; }), false, false},
        {"entered on the 1st, without turnover or tax", with([](auto &s) { s.hrespt = 1; }), false, false},
        {"entry day missing", with([&](auto &s) { s.hrespt = none; }), false, false},
        {"entered in another month", with([](auto &s) { s.blespt = 4; }), false, false},
        {"dated on another day", with([](auto &s) { s.hrspt = 2; }), false, false},
        {"with a turnover", with([](auto &s) { s.rpomz = 5000000; }), false, false},
        {"with a tax", with([](auto &s) { s.pajak = 100; }), false, false},
        {"assessed, number 0", with([](auto &s) { s.noskp = 0; }), false, true},
        {"paid", with([](auto &s) { s.nossp = QStringLiteral("778"); }), false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsMissingReturnPlaceholder(c.row), c.placeholder) << c.what;
        EXPECT_EQ(IsProcessedReturn(c.row), c.processed) << c.what;
    }
}

// accepts takes PAD, PJK, AYT and GOL as text. The hotel kind needs 1, 1, 1 with GOL 3, the
// restaurant kind AYT 2 with GOL 2 or 3, and empty codes are refused.
TEST(ReturnKindsTest, EachTaxAcceptsItsOwnAccountsAndGroups)
{
    const struct {
        const ReturnKind &kind;
        const char *pad, *pjk, *ayt, *gol;
        bool accepted;
    } cases[] = {
        {HotelReturns(), "1", "1", "1", "3", true},         {HotelReturns(), "1", "1", "1", "2", false},
        {HotelReturns(), "1", "1", "2", "3", false},        {HotelReturns(), "2", "1", "1", "3", false},
        {HotelReturns(), "1", "4", "1", "3", false},        {HotelReturns(), "", "", "", "3", false},
        {RestaurantReturns(), "1", "1", "2", "3", true},    {RestaurantReturns(), "1", "1", "2", "2", true},
        {RestaurantReturns(), "1", "1", "2", "4", false},   {EntertainmentReturns(), "1", "1", "3", "4", true},
        {ParkingReturns(), "1", "1", "7", "2", true},       {SwiftletNestReturns(), "1", "1", "9", "1", true},
        {SwiftletNestReturns(), "1", "1", "9", "3", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.kind.accepts(QString::fromLatin1(c.pad), QString::fromLatin1(c.pjk), QString::fromLatin1(c.ayt),
                                 QString::fromLatin1(c.gol)),
                  c.accepted)
            << c.kind.table.toStdString() << " " << c.pad << c.pjk << c.ayt << " GOL " << c.gol;
    // The entertainment kind's deadline day is 15, the day used in the D15 deadline cases.
    EXPECT_EQ(EntertainmentReturns().deadlineDay, 15);
    // ReturnKindOfTable hands back the shared kind object, so addresses are compared; an unknown
    // table gives null.
    EXPECT_EQ(ReturnKindOfTable(QStringLiteral("sptbr")), &SwiftletNestReturns());
    EXPECT_EQ(ReturnKindOfTable(QStringLiteral("sptre")), nullptr);
}

} // namespace

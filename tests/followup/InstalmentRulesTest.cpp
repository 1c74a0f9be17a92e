/*
 * Checks the instalment rules without a database: how a total is split into a schedule with due
 * dates and interest, the extra interest on an assessment, and the late penalty on an instalment.
 * Each test walks a table of cases and labels any failure with the case's name or inputs.
 */
#include "followup/rules/Instalments.h"

#include <gtest/gtest.h>

#include <vector>

using namespace followup;

namespace {

// rp builds whole rupiah; dec parses a decimal text and dereferences the result, so the text must
// parse.
Money rp(qint64 whole) { return Money::rupiah(whole); }
Money dec(const char *text) { return *Money::fromDecimal(QString::fromLatin1(text)); }

TEST(InstalmentRulesTest, ScheduleSplitsThePrincipalAndChargesTwoPercentOfWhatRemains)
{
    const QDate assessedDue(2024, 3, 10), firstDue(2024, 6, 15);
    // 1,000,000 over 3 gives 333,333 twice and the remaining 333,334 on the last row. The first
    // row's interest is 0 when the requested date is the assessment's due date, and 2 % of the
    // total, 20,000, when it is one day later.
    const struct {
        const char *name;
        Money total;
        int count;
        QDate requested;
        std::vector<qint64> principals, interests;
    } cases[] = {
        // An uneven split: the remainder on the last row, whose interest counts its own principal.
        {"in time", rp(1000000), 3, assessedDue, {333333, 333333, 333334}, {0, 13333, 6666}},
        {"one day late", rp(1000000), 3, assessedDue.addDays(1), {333333, 333333, 333334}, {20000, 13333, 6666}},
        {"four", rp(1234567), 4, QDate(2024, 4, 1), {308641, 308641, 308641, 308644}, {24691, 18518, 12345, 6172}},
        {"eight",
         rp(100007),
         8,
         QDate(2024, 4, 1),
         {12500, 12500, 12500, 12500, 12500, 12500, 12500, 12507},
         {2000, 1750, 1500, 1250, 1000, 750, 500, 249}},
        // Half a rupiah rounds to the even rupiah: no remainder.
        {"half", dec("1250000.5"), 4, QDate(2024, 4, 1), {312500, 312500, 312500, 312500}, {25000, 18750, 12500, 6250}},
        {"even", rp(1200000), 2, QDate(2024, 4, 1), {600000, 600000}, {24000, 12000}},
        {"single", dec("1010000.75"), 1, QDate(2024, 2, 1), {1010000}, {0}},
        // A tiny total over many instalments: the last row's interest would go below 0.
        {"tiny", rp(100), 40, QDate(2024, 4, 1), std::vector<qint64>(39, 2), {}},
    };
    for (const auto &c : cases) {
        // The schedule input is the total, count, first due date, requested date and assessed due
        // date, in that order. In the four case, row 2's 18,518 is 2 % of the 925,926 left after
        // row 1, that is 18,518.52 with the fraction dropped.
        const QVector<Instalment> rows = InstalmentSchedule({c.total, c.count, firstDue, c.requested, assessedDue});
        ASSERT_EQ(rows.size(), c.count) << c.name;
        for (int i = 0; i < int(c.principals.size()); ++i) {
            EXPECT_EQ(rows[i].number, i + 1) << c.name;
            EXPECT_EQ(rows[i].principal, rp(c.principals[size_t(i)])) << c.name << " row " << i + 1;
        }
        // The tiny case lists no interest values, so only the non-negative check below applies to
        // it.
        for (int i = 0; i < int(c.interests.size()); ++i)
            EXPECT_EQ(rows[i].interest, rp(c.interests[size_t(i)])) << c.name << " row " << i + 1;
        for (const Instalment &row : rows)
            EXPECT_GE(row.interest.sign(), 0) << c.name;
    }
    // 100 over 40 is 2 per row with 20 left over, which the last row takes: 22.
    EXPECT_EQ(InstalmentSchedule({rp(100), 40, firstDue, firstDue, assessedDue}).last().principal, rp(22));
}

TEST(InstalmentRulesTest, DueDatesStepOneCalendarMonthAndStayClipped)
{
    const struct {
        QDate first;
        std::vector<QDate> dues;
    } cases[] = {
        {QDate(2024, 1, 31), {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 29), QDate(2024, 4, 29)}},
        {QDate(2023, 1, 31), {QDate(2023, 1, 31), QDate(2023, 2, 28), QDate(2023, 3, 28), QDate(2023, 4, 28)}},
        {QDate(2024, 11, 30), {QDate(2024, 11, 30), QDate(2024, 12, 30), QDate(2025, 1, 30), QDate(2025, 2, 28)}},
    };
    for (const auto &c : cases) {
        // From 31 January 2024 each later due date keeps the clipped day: 29 February, then 29
        // March rather than 31. The requested and assessed dates have no effect on the due dates.
        const auto rows = InstalmentSchedule({rp(400000), 4, c.first, QDate(2024, 1, 1), QDate(2024, 1, 1)});
        ASSERT_EQ(rows.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rows[i].due, c.dues[size_t(i)]) << c.first.toString().toStdString() << " row " << i + 1;
    }
}

TEST(InstalmentRulesTest, NoScheduleWithoutACountOrAFirstDueDate)
{
    const QDate d(2024, 5, 1);
    // A count of zero or less, or a null first due date, yields an empty schedule rather than any
    // rows.
    EXPECT_TRUE(InstalmentSchedule({rp(1000), 0, d, d, d}).isEmpty());
    EXPECT_TRUE(InstalmentSchedule({rp(1000), -2, d, d, d}).isEmpty());
    EXPECT_TRUE(InstalmentSchedule({rp(1000), 2, QDate(), d, d}).isEmpty());
}

TEST(InstalmentRulesTest, ExtraInterestIsOnePercentAStartedMonthAtMostTwentyFour)
{
    const struct {
        Money assessed;
        int months;
        Money interest;
    } cases[] = {
        {rp(1000000), 0, rp(0)},
        {rp(1000000), 1, rp(10000)},
        {rp(1000000), 2, rp(20000)},
        {rp(1000000), 24, rp(240000)},
        {rp(1000000), 25, rp(240000)},
        {rp(1000000), 60, rp(240000)},
        {rp(1000000), -1, rp(0)},
        {rp(123457), 1, dec("1234.57")},
        {rp(123450), 3, dec("3703.5")},
        // Half a cent rounds up: 1 % of 1,234.50 is 12.345.
        {dec("1234.5"), 1, dec("12.35")},
    };
    // 1 % per started month, at most 24 months: 25 or 60 months cost the same 240,000 on
    // 1,000,000, and negative months cost nothing. The result keeps cents, so 1 % of 123,457 is
    // 1,234.57.
    for (const auto &c : cases)
        EXPECT_EQ(ExtraInterest(c.assessed, c.months), c.interest)
            << c.assessed.toDecimal().toStdString() << " x " << c.months;
    // The decision stores whole rupiah, half up.
    EXPECT_EQ(StoredDecisionAmount(dec("1234.5")), rp(1235));
    EXPECT_EQ(StoredDecisionAmount(dec("1234.49")), rp(1234));
}

TEST(InstalmentRulesTest, PenaltyIsTwoPercentAStartedMonthTiesToEvenWithoutCap)
{
    const struct {
        Money base;
        int months;
        Money penalty;
    } cases[] = {
        {rp(500000), 0, rp(0)},      {rp(500000), 1, rp(10000)},  {rp(12525), 1, rp(250)}, // 250.5 to 250
        {rp(12575), 1, rp(252)},                                                           // 251.5 to 252
        {rp(100000), 30, rp(60000)}, {rp(100000), 24, rp(48000)}, {rp(100000), -3, rp(0)},
    };
    // 2 % per started month with no cap at 24: 30 months on 100,000 cost 60,000, and zero or
    // negative months cost nothing.
    for (const auto &c : cases)
        EXPECT_EQ(InstalmentPenalty(c.base, c.months), c.penalty)
            << c.base.toDecimal().toStdString() << " x " << c.months;
}

} // namespace

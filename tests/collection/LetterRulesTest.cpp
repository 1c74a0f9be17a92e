/*
 * Checks the letter rules without a database or window. IsInArrears decides whether one assessed
 * row is still owed. FiveYearColumn places a row in one of five year columns, separately for the
 * grid and for the letters. NoticeFilterOf turns the due notice's ticked date parts into filter
 * values or a refusal. Each test is a table of cases built from one base value with a single field
 * changed, and each case's description is streamed into any failure.
 */
#include "collection/rules/LetterRules.h"

#include <gtest/gtest.h>

using namespace collection;

namespace {

// An assessed, unpaid groundwater row of tax year 2010 assessed in 2011.
AssessedRow unpaid() { return {10, 11, 4, 15, 7, QStringLiteral("250000.00"), QVariant()}; }

TEST(LetterRulesTest, ARowIsInArrearsWhenAssessedAndNotPaid)
{
    struct Case {
        const char *what;
        AssessedRow row;
        bool inArrears;
    };
    const auto with = [](std::function<void(AssessedRow &)> change) {
        AssessedRow r = unpaid();
        change(r);
        return r;
    };
    // A slip of "0", or no slip at all, counts as unpaid, while any other slip pays the row. The
    // assessment number, month and day must all be present, and so must a nonzero amount; 0.50
    // shows that an amount below one still counts.
    const Case cases[] = {
        {"assessed and unpaid", unpaid(), true},
        {"slip \"0\" is no payment", with([](AssessedRow &r) { r.nossp = QStringLiteral("0"); }), true},
        {"empty slip is no payment", with([](AssessedRow &r) { r.nossp = QString(); }), true},
        {"paid", with([](AssessedRow &r) { r.nossp = QStringLiteral("SSPD-17"); }), false},
        {"no assessment number", with([](AssessedRow &r) { r.noskp = QVariant(); }), false},
        {"assessment number 0", with([](AssessedRow &r) { r.noskp = 0; }), false},
        {"assessment number \"0\"", with([](AssessedRow &r) { r.noskp = QStringLiteral("0"); }), false},
        {"no assessment month", with([](AssessedRow &r) { r.blskp = 0; }), false},
        {"no assessment day", with([](AssessedRow &r) { r.hrskp = QVariant(); }), false},
        {"no amount", with([](AssessedRow &r) { r.rpskp = QStringLiteral("0.00"); }), false},
        {"an amount of cents", with([](AssessedRow &r) { r.rpskp = QStringLiteral("0.50"); }), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsInArrears(c.row), c.inArrears) << c.what;
}

TEST(LetterRulesTest, TheGridCountsRowsAssessedInTheFiveYearsTheLettersEveryRowOfTheTaxYears)
{
    // Years are two-digit here, so 9 stands for 2009 and the five years run from 9 to 13.
    const FiveYears years{9}; // 2009 to 2013
    struct Case {
        const char *what;
        int thp, thskp;
        bool paid;
        int grid, letters; // the column, 0 for none
    };
    // For the grid, both the tax year and the assessment year must fall within 9..13, and the
    // column is the tax year's place, so 11 gives 3. The letters check only the tax year, so a
    // 2012 row assessed in 2014 goes to column 4 there but appears nowhere in the grid. A paid row
    // appears in neither.
    const Case cases[] = {
        {"first year, assessed in it", 9, 9, false, 1, 1},
        {"last year, assessed in it", 13, 13, false, 5, 5},
        {"third year, assessed the year after", 11, 12, false, 3, 3},
        {"tax year in, assessed after the five years", 12, 14, false, 0, 4},
        {"tax year before, assessed in the five years", 8, 9, false, 0, 0},
        {"tax year after", 14, 14, false, 0, 0},
        {"paid", 10, 10, true, 0, 0},
    };
    for (const Case &c : cases) {
        AssessedRow row = unpaid();
        row.thp = c.thp;
        row.thskp = c.thskp;
        if (c.paid)
            row.nossp = QStringLiteral("B-1");
        EXPECT_EQ(FiveYearColumn(row, years, FiveYearReader::Grid), c.grid) << c.what;
        EXPECT_EQ(FiveYearColumn(row, years, FiveYearReader::Letters), c.letters) << c.what;
    }
}

TEST(LetterRulesTest, TheNoticeTicksBuildTheTaxPeriodFromTheYearAndFilterTheDisplayEndByPart)
{
    // All six picker values are set once; each case changes only the ticks and the picked tax
    // year.
    NoticeTicks base;
    base.taxYearValue = 2024;
    base.taxMonthValue = 3;
    base.taxDayValue = 6;
    base.endYearValue = 2025;
    base.endMonthValue = 5;
    base.endDayValue = 31;
    using Opt = std::optional<int>;
    struct Case {
        const char *what;
        bool year, month, day, endYear, endMonth, endDay;
        int pickedYear;
        Opt thp, blp, hrp, thare, blare, hrare;
        bool refused;
    };
    const Opt none;
    // A ticked year gives the two-digit THP (2024 gives 24, 2000 gives 0), while 1999 leaves THP
    // unset without a refusal. A month needs its year and a day needs its month, or the filter is
    // refused. The display-end parts stand alone: its month gives blare 5, and its year 2025 gives
    // thare 25.
    const Case cases[] = {
        {"nothing ticked", false, false, false, false, false, false, 2024, none, none, none, none, none, none, false},
        {"year", true, false, false, false, false, false, 2024, 24, none, none, none, none, none, false},
        {"year and month", true, true, false, false, false, false, 2024, 24, 3, none, none, none, none, false},
        {"year, month and day", true, true, true, false, false, false, 2024, 24, 3, 6, none, none, none, false},
        {"year 2000", true, false, false, false, false, false, 2000, 0, none, none, none, none, none, false},
        {"a year before 2000", true, false, false, false, false, false, 1999, none, none, none, none, none, none,
         false},
        {"a month without its year", false, true, false, false, false, false, 2024, none, none, none, none, none, none,
         true},
        {"a day without its month", true, false, true, false, false, false, 2024, none, none, none, none, none, none,
         true},
        {"the end's month alone", false, false, false, false, true, false, 2024, none, none, none, none, 5, none,
         false},
        {"the end's year and day", false, false, false, true, false, true, 2024, none, none, none, 25, none, 31, false},
    };
    for (const Case &c : cases) {
        NoticeTicks t = base;
        t.taxYear = c.year;
        t.taxMonth = c.month;
        t.taxDay = c.day;
        t.endYear = c.endYear;
        t.endMonth = c.endMonth;
        t.endDay = c.endDay;
        t.taxYearValue = c.pickedYear;
        const NoticeFilter f = NoticeFilterOf(t);
        EXPECT_EQ(!f.refusal.isEmpty(), c.refused) << c.what;
        // A refused filter's values are not checked.
        if (c.refused)
            continue;
        EXPECT_EQ(f.thp, c.thp) << c.what;
        EXPECT_EQ(f.blp, c.blp) << c.what;
        EXPECT_EQ(f.hrp, c.hrp) << c.what;
        EXPECT_EQ(f.thare, c.thare) << c.what;
        EXPECT_EQ(f.blare, c.blare) << c.what;
        EXPECT_EQ(f.hrare, c.hrare) << c.what;
    }
}

} // namespace

#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The rules of the reminder and notice letters, free of widgets and SQL: the
// arrears of five tax years and the selection of the billboard notices.
namespace collection {

// Five consecutive tax years, as the tax tables keep them (the year minus
// 2000): the first one and the four after it.
struct FiveYears {
    int first = 0;
    int last() const { return first + 4; }
    bool contains(int year) const { return year >= first && year <= last(); }
};

// The columns of an assessed return row that the five-year reminders read.
struct AssessedRow {
    QVariant thp;                 // the tax year
    QVariant thskp, blskp, hrskp; // the assessment date
    QVariant noskp, rpskp, nossp; // its number and amount, the payment slip
};

// In arrears: assessed (a number that is neither empty nor 0, an assessment
// month and day that are not 0, an amount that is not 0) and not paid (no
// payment slip, or slip "0").
bool IsInArrears(const AssessedRow &row);

// What reads the five years: the grid of taxpayers takes the rows assessed
// within the five years (by THSKP); the letters take every row of the five
// tax years whatever its assessment year.
enum class FiveYearReader { Grid, Letters };

// The column, 1 to 5, in which the row's amount counts; 0 for none (not in
// arrears, a tax year outside the five, or for the grid an assessment made
// outside them). An assessment made within the five years for a tax year
// before them counts in no column.
int FiveYearColumn(const AssessedRow &row, const FiveYears &years, FiveYearReader reader);

// The ticks and pickers of the billboard notice list: the tax period (year,
// month, day) and the end of the display period (year, month, day), each
// part with its tick; years as the pickers show them (2024).
struct NoticeTicks {
    bool taxYear = false, taxMonth = false, taxDay = false;
    int taxYearValue = 0, taxMonthValue = 0, taxDayValue = 0;
    bool endYear = false, endMonth = false, endDay = false;
    int endYearValue = 0, endMonthValue = 0, endDayValue = 0;
};

// The conditions the ticks set, each part absent when it does not filter;
// years as the tables keep them (the year minus 2000).
struct NoticeFilter {
    std::optional<int> thp, blp, hrp;       // the tax period: year, year and month, or all three
    std::optional<int> thare, blare, hrare; // the display end: each part on its own
    QString refusal;                        // why nothing is selected; empty when the ticks make sense
};

// The tax period grows from the year: a month is ticked with its year, a day
// with its month (otherwise the refusal names what is missing). A tax year
// before 2000 sets no year condition. The display end's parts filter each on
// its own.
NoticeFilter NoticeFilterOf(const NoticeTicks &ticks);

} // namespace collection

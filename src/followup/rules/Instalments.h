#pragma once

#include "rules/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// The computations of an instalment decision on an underpayment assessment
// (SKPDKB) and of the payment of its instalments.
namespace followup {

// The extra interest of an instalment decision: 1 % of the assessment's
// amount for every started month since its due date, at most 24 months,
// rounded half up to the cent.
inline constexpr int MaxExtraInterestMonths = 24;
Money ExtraInterest(const Money &assessed, int months);

// The most instalments a decision lays down: two years of monthly
// instalments, the span over which the office counts late months at all.
inline constexpr int MaxInstalments = 24;
// The number of instalments typed into the decision's count box: digits
// alone (blanks around them ignored) making 1 to MaxInstalments; nothing for
// any other text, a sign, a fraction or 0 among them.
std::optional<int> InstalmentCount(const QString &typed);
// The refusal of a count that is no such number, naming its box by `caption`.
QString InstalmentCountRefusal(const QString &caption);

// An amount of the decision as the return row stores it: whole rupiah, half up.
Money StoredDecisionAmount(const Money &amount);

// One row of an instalment schedule.
struct Instalment {
    int number = 0;  // KE, from 1
    Money principal; // RPANG
    Money interest;  // RPBUNGA
    QDate due;       // THBSKP, BLBSKP, HRBSKP

    bool operator==(const Instalment &) const = default;
};

// What a schedule is computed from.
struct ScheduleInput {
    Money total;       // the assessment's amount with the extra interest, to the cent
    int count = 0;     // the number of instalments, at least 1
    QDate firstDue;    // the due date of the first instalment
    QDate requested;   // the date of the taxpayer's request letter
    QDate assessedDue; // the due date of the assessment
};

// The schedule of an instalment decision:
// - every principal is the total divided by the count, truncated to whole
//   rupiah; the last one also takes the remainder of the total (rounded half
//   to even) divided by the count;
// - the interest is 2 % of the total less the principals of the rows before
//   it, truncated to whole rupiah, where the last row counts its own
//   principal (with the remainder) for each row before it; never below 0;
// - the first instalment bears no interest when the request came on or before
//   the assessment's due date;
// - each due date is one calendar month after the previous one, so a day
//   clipped at a month's end stays clipped (31 January, 29 February, 29 March).
// Empty for a count below 1 or no first due date.
QVector<Instalment> InstalmentSchedule(const ScheduleInput &input);

// The late penalty of an instalment: 2 % of its principal and interest for
// every started month late, without a cap, rounded to whole rupiah with ties
// to the even rupiah.
Money InstalmentPenalty(const Money &principalAndInterest, int months);

} // namespace followup

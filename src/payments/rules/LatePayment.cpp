/*
 * Implements the late-month counts and the 2 % penalties, one capped and one uncapped.
 */
#include "payments/rules/LatePayment.h"

#include <algorithm>

int CountLateMonths(const QDate &due, const QDate &paidOn)
{
    if (!due.isValid() || !paidOn.isValid() || paidOn <= due)
        return 0;
    // Paying the day after the due date gives 1. Paying one day after the same day of the next
    // month gives 2, because each pass steps one more month from the last step.
    int count = 1;
    for (QDate step = due; paidOn > step.addMonths(1); step = step.addMonths(1))
        ++count;
    return count;
}

Money LatePenalty(const Money &base, int months)
{
    // Negative months count as 0. Base 1,000,000 at 3 months gives 6 %, which is 60,000.
    const int counted = std::clamp(months, 0, MaxLateMonths);
    return base.percent(Rate::percent(2) * counted, Rounding::HalfUp);
}

int CountAdvertisementLateMonths(const QDate &due, const QDate &paidOn)
{
    // A payment before the due date also yields 0, because the loop's first comparison fails.
    if (!due.isValid() || !paidOn.isValid())
        return 0;
    int count = 0;
    for (QDate step = due; paidOn > step.addDays(-1).addMonths(1); step = step.addMonths(1))
        ++count;
    return count;
}

Money UncappedLatePenalty(const Money &base, int months)
{
    // Nothing caps the months: 30 months give 60 %.
    return base.percent(Rate::percent(2) * std::max(months, 0), Rounding::HalfUp);
}

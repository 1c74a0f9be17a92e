#include "payments/rules/LatePayment.h"

#include <algorithm>

int CountLateMonths(const QDate &due, const QDate &paidOn)
{
    if (!due.isValid() || !paidOn.isValid() || paidOn <= due)
        return 0;
    int count = 1;
    for (QDate step = due; paidOn > step.addMonths(1); step = step.addMonths(1))
        ++count;
    return count;
}

Money LatePenalty(const Money &base, int months)
{
    const int counted = std::clamp(months, 0, MaxLateMonths);
    return base.percent(Rate::percent(2) * counted, Rounding::HalfUp);
}

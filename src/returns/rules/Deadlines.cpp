#include "returns/rules/Deadlines.h"

#include <algorithm>

QDate ReturnDeadline(int year, int month, int deadlineDay)
{
    const QDate next = QDate(year, month, 1).addMonths(1);
    return QDate(next.year(), next.month(), std::min(deadlineDay, next.daysInMonth()));
}

int CountDeadlineMonths(const QDate &received, int year, int month, int deadlineDay)
{
    if (!received.isValid())
        return 0;
    // Whole months from the period month to the received month; the deadline
    // of the received month itself is passed only after its deadline day.
    const int months = (received.year() * 12 + received.month()) - (year * 12 + month);
    const int late = received.day() > deadlineDay ? months : months - 1;
    return std::max(late, 0);
}

#pragma once

#include <QDate>

// When a monthly return is due and by how many months one is late. The
// period is a year (2024) and a month; the deadline day is the 10th of the
// month after the period (the 15th for entertainment and groundwater).

// The deadline day of the month after the period; December's lies in January
// of the following year.
QDate ReturnDeadline(int year, int month, int deadlineDay);

// The months by which a return received on `received` is late: the number of
// months k = 1, 2, ... whose deadline (the deadline day of the k-th month
// after the period) lies before the received date. Received on the deadline
// itself counts 0, on the day after 1, on the day after the next month's
// deadline 2, and so on without a cap. No received date counts 0.
int CountDeadlineMonths(const QDate &received, int year, int month, int deadlineDay);

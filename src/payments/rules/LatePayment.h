#pragma once

#include "rules/Money.h"

#include <QDate>

// The late-payment rule of assessments: 2 % of the base for every started
// month after the due date, at most 24 months, rounded half up.

// Months are counted at most this many.
inline constexpr int MaxLateMonths = 24;

// The started months of lateness of a payment made on `paidOn` for a document
// due on `due`: 0 on the due date itself and before it, 1 from the next day
// until the same day of the next month, and so on. Each month is stepped from
// the previous step, so a due date at a month's end stays clipped (31 January
// 2024, 29 February, 29 March: a payment on 30 March is 3 months late). An
// invalid date counts 0.
int CountLateMonths(const QDate &due, const QDate &paidOn);

// 2 % of the base for each month (at most MaxLateMonths), rounded half up to whole rupiah.
Money LatePenalty(const Money &base, int months);

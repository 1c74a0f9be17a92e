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

// The late months of an advertisement assessment, counted on dates from its
// due date: the month after the due date is free. Step k moves step k-1 a
// month on (step 0 is the due date; a day clipped at a month's end stays
// clipped in the later steps), and month k counts once the payment date lies
// after the day before step k-1, moved a month on; counting stops at the
// first month that does not count. Due 15 March 2024: paid 14 April counts 0,
// 15 April 1, 15 May 2. Due 31 January 2024 the months begin after 29
// February, 28 March, 28 April. No cap; an invalid date counts 0.
int CountAdvertisementLateMonths(const QDate &due, const QDate &paidOn);

// 2 % of the base for each month, without a cap, rounded half up to whole rupiah.
Money UncappedLatePenalty(const Money &base, int months);

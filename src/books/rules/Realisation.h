#pragma once

#include "books/rules/ReceiptRules.h"
#include "rules/Money.h"
#include "rules/Quantity.h"

#include <QVector>

// The running totals of the treasurer's periodic reports and the yearly
// targets they are set against.
namespace books {

// A booked amount placed by its day within a month or its month within a year.
struct Booking {
    int unit = 0; // the booking day (HRSET) or month (BLSET)
    Money amount;
};
// The three totals of a chosen day or month: in it, before it (within the
// same month or year), and up to and including it.
struct RunningSplit {
    Money inPeriod, before, upTo;
    bool operator==(const RunningSplit &) const = default;
};
RunningSplit SplitAt(const QVector<Booking> &bookings, int chosen);

// A row of the yearly targets ("tblrektarget"): its account, its budget year
// (THPD, year minus 2000) and its amount.
struct TargetRow {
    AccountParts account;
    int year = 0;
    Money amount;
};
// Which accounts one target sums: the account's own five parts, or every
// sub-account (JEN) of its tax kind (PEND, PAD, PJK, AYT).
enum class TargetScope { Account, TaxKind };
// The yearly target of an account in a budget year (year minus 2000): for
// each account of the scope, its rows of that year, else of the latest year
// before it (a year without new targets keeps the last ones); summed over the
// scope. 0 when no row is of that year or before.
Money YearlyTarget(const QVector<TargetRow> &rows, const AccountParts &account, int year, TargetScope scope);

// How much of its yearly target an amount reaches, in percent: computed
// exactly and rounded once, half up, to two decimals (1 rupiah of a target of
// 800 is 0.125 %, shown as 0.13 %; a negative amount rounds away from zero).
// Nothing when the target is 0 or below: there is nothing to set the amount
// against. A share beyond the range of a Quantity throws std::overflow_error.
std::optional<Quantity> PercentOfTarget(const Money &amount, const Money &target);

} // namespace books

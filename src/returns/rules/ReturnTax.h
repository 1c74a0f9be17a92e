#pragma once

#include "rules/Money.h"

#include <optional>

// The tax and late-return interest of a monthly return, exactly in money.
// The turnover is the taxable turnover of the period (the monthly turnover,
// or the daily turnover times the number of days) before any relief, in
// rupiah with at most two decimals; the rate is the account's rate in per
// cent (TARIFPC). Amounts are rounded once, to whole rupiah, a half going to
// the even neighbour.

// Late-return interest (BUSPT): 2 % of the tax at the rate for every month the
// return is late, without a cap; 0 when it is not late.
Money LateReturnInterest(const Money &turnover, const Rate &rate, int months);

namespace returns {

struct ReturnAmounts {
    Money tax;                   // PAJAK: the tax after relief
    std::optional<Money> relief; // RPRING: the tax waived, when a relief is given
    Money interest;              // BUSPT
    // What the taxpayer pays: the tax and the interest.
    Money total() const { return tax + interest; }
};

// The amounts of a return. `reliefPercent` is the whole percentage of the tax
// that a relief decision waives (PCRING), nothing when there is none; the
// interest is computed on the tax before relief.
ReturnAmounts ComputeReturn(const Money &turnover, const Rate &rate, std::optional<int> reliefPercent, int monthsLate);

// A percentage kept as an amount (a NUMERIC rate column read as Money) as a rate.
Rate PercentRate(const Money &percent);

} // namespace returns

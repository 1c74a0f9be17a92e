#pragma once

#include "rules/Money.h"

#include <QString>

#include <optional>

// The relief of an entertainment return: a whole percentage of its tax waived
// by a relief decision. The tax is computed again from the turnover the return
// was filed with: the monthly turnover (RPOMZ) when it is above 0, else the
// daily turnover (RPOMT) times the days (JUMHR). The late-return interest is
// owed on the turnover before relief, so a relief leaves it as it is.
namespace returns {

// The refusal of a relief above 100 %, in every window that takes one.
extern const QString ReliefTooLarge;

struct StoredTurnover {
    std::optional<Money> monthly, daily; // RPOMZ, RPOMT; nothing when empty
    std::optional<int> days;             // JUMHR
};

struct ReliefAmounts {
    QString refusal; // why the return cannot be relieved; empty when computed
    Money taxBefore; // the tax without relief
    Money tax;       // PAJAK after relief
    Money relief;    // RPRING, the tax waived
};

// The amounts of a relief of `percent` (0 to 100) at the account's rate.
// Refused: a percentage above 100, a return without turnover, a daily
// turnover without its number of days.
ReliefAmounts ComputeRelief(const StoredTurnover &turnover, const Rate &rate, int percent);

} // namespace returns

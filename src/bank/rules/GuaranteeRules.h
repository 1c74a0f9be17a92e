#pragma once

#include "rules/Money.h"
#include "rules/Quantity.h"

// The dismantling guarantee of a billboard: what taking it down (and, for a
// permanent billboard, cutting its electricity) costs. Amounts are kept to
// the sen of the guarantee columns, rounded once at the end.
namespace bank {

struct GuaranteeAmounts {
    Money dismantling; // RPANG1
    Money electricity; // RPANG2 (permanent billboards; 0 for the others)
    Money total;       // RPANG4
    Money unitPrice;   // RPANG5
};

// What cutting the electricity of one billboard costs.
Money ElectricityDisconnectionPrice();

// A permanent (or semi-permanent) billboard: the area (length x width) x the
// unit price of its dismantling class x the class's difficulty index x the
// number of billboards; the electricity, when it is to be cut, 50,000 a
// billboard; the total is their sum.
GuaranteeAmounts PermanentGuarantee(const Quantity &length, const Quantity &width, const Money &classPrice,
                                    const Quantity &difficultyIndex, const Quantity &count, bool cutElectricity);

// The unit price of an incidental billboard by its account sub-kind (JEN):
// 100,000 for 94, 95 and 96, 15,000 for every other.
Money IncidentalUnitPrice(int jen);

// An incidental billboard: the unit price x the number of billboards x the
// length x the width; no electricity, the total is the dismantling amount.
GuaranteeAmounts IncidentalGuarantee(const Money &unitPrice, const Quantity &count, const Quantity &length,
                                     const Quantity &width);

} // namespace bank

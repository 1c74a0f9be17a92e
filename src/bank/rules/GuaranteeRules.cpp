/*
 * Computes a billboard's dismantling guarantee. Permanent billboards use area, class price,
 * difficulty index and count, plus an optional electricity cut. Incidental billboards use a unit
 * price chosen by JEN, times count and area.
 */
#include "bank/rules/GuaranteeRules.h"

namespace bank {

namespace {

// The guarantee columns keep the sen.
constexpr int Sen = 2;

} // namespace

Money ElectricityDisconnectionPrice() { return Money::rupiah(50000); }

GuaranteeAmounts PermanentGuarantee(const Quantity &length, const Quantity &width, const Money &classPrice,
                                    const Quantity &difficultyIndex, const Quantity &count, bool cutElectricity)
{
    GuaranteeAmounts a;
    a.unitPrice = classPrice;
    // One exact product rounded once to the sen; e.g. 4 x 3 at 10,000 with index 1.5 and 2
    // billboards gives 360,000.
    a.dismantling = classPrice.times({length, width, difficultyIndex, count}, Rounding::HalfEven, Sen);
    // 50,000 per billboard, so 2 billboards give 100,000; when the electricity is not cut the
    // amount is 0.
    a.electricity = cutElectricity ? ElectricityDisconnectionPrice().times(count, Rounding::HalfEven, Sen) : Money();
    a.total = a.dismantling + a.electricity;
    return a;
}

// The bounds are inclusive, so 93 and 97 get 15,000.
Money IncidentalUnitPrice(int jen) { return Money::rupiah(jen >= 94 && jen <= 96 ? 100000 : 15000); }

GuaranteeAmounts IncidentalGuarantee(const Money &unitPrice, const Quantity &count, const Quantity &length,
                                     const Quantity &width)
{
    GuaranteeAmounts a;
    a.unitPrice = unitPrice;
    a.dismantling = unitPrice.times({count, length, width}, Rounding::HalfEven, Sen);
    a.total = a.dismantling;
    return a;
}

} // namespace bank

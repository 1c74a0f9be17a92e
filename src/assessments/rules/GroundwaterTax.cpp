/*
 * Computes the groundwater tax tier by tier. Each tier's factor is the source, compensation and
 * recovery values added together. The volume is spread over the tiers from the lowest, and each
 * reached tier's share is price x factor x volume. The tax is the rate of the summed shares less
 * the relief, and the late interest reuses the returns' deadline month count.
 */
#include "assessments/rules/GroundwaterTax.h"

#include "returns/rules/Deadlines.h"
#include "returns/rules/ReturnTax.h"

namespace assessments {

namespace {

// Products keep Quantity::Decimals places, rounded half to even.
Quantity product(const Quantity &a, const Quantity &b) { return a.times(b, Rounding::HalfEven, Quantity::Decimals); }

const Quantity &hundredth()
{
    static const Quantity h = *Quantity::fromDecimal(u"0.01");
    return h;
}

} // namespace

Money DefaultRawWaterPrice() { return Money::rupiah(2000); }

GroundwaterTax ComputeGroundwaterTax(const GroundwaterInput &in)
{
    GroundwaterTax out;
    const Quantity source = product(in.sourceComponent, in.sourceWeight);
    const Quantity recovery = product(in.recoveryComponent, in.recoveryWeight);
    Quantity left = in.volume;
    for (int i = 0; i < in.tiers.size() && i < GroundwaterTierSlots; ++i) {
        const VolumeTier &tier = in.tiers.at(i);
        GroundwaterSlot slot;
        slot.compensation = product(tier.userWeight, in.compensationComponent);
        slot.factor = source + slot.compensation + recovery;
        const bool reached = tier.lowerBound <= in.volume;
        if (reached) {
            // Once earlier tiers have used up the volume, left goes negative, so it is clamped to
            // 0 and a reached tier never gets a negative volume.
            const Quantity rest = left.sign() < 0 ? Quantity() : left;
            // A width of 0 marks the open top tier, which takes all that is left; for example a
            // volume of 120 with widths 50 and 100 gives the tiers 50, then 70.
            slot.volume = tier.width.sign() > 0 && tier.width <= rest ? tier.width : rest;
            slot.share = in.price.times({slot.factor, slot.volume}, Rounding::HalfEven, Money::Decimals);
            GroundwaterTierRow row;
            row.order = int(out.rows.size()) + 1;
            row.text = tier.text;
            row.volume = slot.volume;
            row.userWeight = tier.userWeight;
            row.factor = slot.factor;
            row.referencePrice = in.referencePrice;
            row.share = slot.share;
            out.rows << row;
            out.npa += slot.share;
        }
        left = left - tier.width;
        out.tierSlots << slot;
    }
    if (!out.rows.isEmpty()) {
        out.sourceValue = source;
        out.recoveryValue = recovery;
    }
    const int relief = in.relief.value_or(0);
    const Quantity rate = in.ratePercent;
    // The rate and the unrelieved part go into one product and are rounded once; for example NPA
    // 1,000,000, rate 20 and relief 25 give a tax of 150,000 and a relief of 50,000.
    out.tax = out.npa.times({rate, hundredth(), Quantity::whole(100 - relief), hundredth()}, Rounding::HalfEven);
    if (relief > 0)
        out.relief = out.npa.times({rate, hundredth(), Quantity::whole(relief), hundredth()}, Rounding::HalfEven);
    return out;
}

Money GroundwaterInterest(const Money &tax, const QDate &received, int year, int month)
{
    return LateReturnInterest(tax, Rate::percent(100),
                              CountDeadlineMonths(received, year, month, GroundwaterDeadlineDay));
}

} // namespace assessments

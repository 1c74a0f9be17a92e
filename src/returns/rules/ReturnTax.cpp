#include "returns/rules/ReturnTax.h"

#include <stdexcept>

namespace {

// turnover x rate % x times %, computed exactly and rounded once to whole
// rupiah, half to even. A hundredth of an amount with at most two decimals is
// exact in money, so the product is the hundredth taken at the combined rate.
Money ofRateTimes(const Money &turnover, const Rate &rate, qint64 times)
{
    if (turnover.rounded(Rounding::HalfEven, 2) != turnover)
        throw std::invalid_argument("Omset pajak hanya boleh memiliki dua angka di belakang koma.");
    const Money hundredth = turnover.percent(Rate::percent(1), Rounding::HalfEven, Money::Decimals);
    return hundredth.percent(rate * times, Rounding::HalfEven);
}

} // namespace

Money LateReturnInterest(const Money &turnover, const Rate &rate, int months)
{
    if (months < 1)
        return Money();
    return ofRateTimes(turnover, rate, 2 * qint64(months));
}

namespace returns {

ReturnAmounts ComputeReturn(const Money &turnover, const Rate &rate, std::optional<int> reliefPercent, int monthsLate)
{
    ReturnAmounts amounts;
    const int relief = reliefPercent.value_or(0);
    amounts.tax = ofRateTimes(turnover, rate, 100 - relief);
    if (reliefPercent)
        amounts.relief = ofRateTimes(turnover, rate, relief);
    amounts.interest = LateReturnInterest(turnover, rate, monthsLate);
    return amounts;
}

Rate PercentRate(const Money &percent)
{
    // Money keeps four decimals, as a rate does: the text is always a rate.
    return Rate::fromDecimal(percent.toDecimal()).value_or(Rate());
}

} // namespace returns

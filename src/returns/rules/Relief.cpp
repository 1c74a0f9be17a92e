/*
 * Computes a relief by choosing the filed turnover and running ComputeReturn twice, once with the
 * percentage and once without. This gives the tax before, the tax after and the amount waived.
 * Each refusal returns early with the other amounts left at their defaults.
 */
#include "returns/rules/Relief.h"

#include "returns/rules/ReturnTax.h"

namespace returns {

const QString ReliefTooLarge = QStringLiteral("Keringanan paling besar 100 %...!!!");

ReliefAmounts ComputeRelief(const StoredTurnover &stored, const Rate &rate, int percent)
{
    ReliefAmounts amounts;
    if (percent < 0 || percent > 100) {
        amounts.refusal = ReliefTooLarge;
        return amounts;
    }
    Money turnover;
    // A positive monthly turnover wins. For example, with no monthly turnover and a daily turnover
    // of 100,000 over 30 days, the turnover is 3,000,000.
    if (stored.monthly && stored.monthly->sign() > 0) {
        turnover = *stored.monthly;
    } else if (stored.daily && stored.daily->sign() > 0) {
        if (!stored.days || *stored.days <= 0) {
            amounts.refusal =
                QStringLiteral("Jumlah hari SPT harian masih kosong, keringanan tidak dapat dihitung...!!!");
            return amounts;
        }
        turnover = *stored.daily * *stored.days;
    } else {
        amounts.refusal = QStringLiteral("Omset SPT masih kosong, keringanan tidak dapat dihitung...!!!");
        return amounts;
    }
    // Both runs pass the same turnover, rate and trailing 0, so the two taxes differ only by the
    // percentage.
    const ReturnAmounts relieved = ComputeReturn(turnover, rate, percent, 0);
    amounts.taxBefore = ComputeReturn(turnover, rate, std::nullopt, 0).tax;
    amounts.tax = relieved.tax;
    // When ComputeReturn gives no relief, a default Money is stored.
    amounts.relief = relieved.relief.value_or(Money());
    return amounts;
}

} // namespace returns

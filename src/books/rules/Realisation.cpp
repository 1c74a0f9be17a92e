#include "books/rules/Realisation.h"

#include "rules/Decimal.h"

#include <QMap>
#include <stdexcept>

namespace books {

RunningSplit SplitAt(const QVector<Booking> &bookings, int chosen)
{
    RunningSplit s;
    for (const Booking &b : bookings) {
        if (b.unit == chosen)
            s.inPeriod += b.amount;
        if (b.unit < chosen)
            s.before += b.amount;
        if (b.unit <= chosen)
            s.upTo += b.amount;
    }
    return s;
}

Money YearlyTarget(const QVector<TargetRow> &rows, const AccountParts &account, int year, TargetScope scope)
{
    auto inScope = [&](const AccountParts &a) {
        return a.pend == account.pend && a.pad == account.pad && a.pjk == account.pjk && a.ayt == account.ayt &&
               (scope == TargetScope::TaxKind || a.jen == account.jen);
    };
    // The latest year up to the report's of each sub-account, then its rows of that year.
    QMap<int, int> latest; // JEN -> year
    for (const TargetRow &r : rows)
        if (inScope(r.account) && r.year <= year)
            latest[r.account.jen] = qMax(latest.value(r.account.jen, r.year), r.year);
    Money sum;
    for (const TargetRow &r : rows)
        if (inScope(r.account) && latest.contains(r.account.jen) && r.year == latest.value(r.account.jen))
            sum += r.amount;
    return sum;
}

std::optional<Quantity> PercentOfTarget(const Money &amount, const Money &target)
{
    if (target.sign() <= 0)
        return std::nullopt;
    // Both amounts as whole counts of their smallest unit; the share in
    // hundredths of a percent is amount * 100 * 100 / target, rounded once.
    const auto units = [](const Money &m) { return *decimal::UnitsOfVariant(m.toVariant(), Money::Decimals); };
    const decimal::Wide hundredths =
        decimal::DivideRounded(decimal::Wide(units(amount)) * 10000, units(target), Rounding::HalfUp);
    const auto percent = Quantity::fromDecimal(decimal::UnitsToDecimal(hundredths, 2));
    if (!percent)
        throw std::overflow_error("Persentase melampaui batas yang dapat dihitung.");
    return percent;
}

} // namespace books

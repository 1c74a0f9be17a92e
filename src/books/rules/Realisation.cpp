#include "books/rules/Realisation.h"

#include <QMap>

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

} // namespace books

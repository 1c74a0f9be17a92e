/*
 * Computes a billboard's yearly and per-day land rent from its basis, with an optional relief
 * percentage. It also gives the day factor and the index choices the rent window offers. Each
 * product is taken exact and rounded once.
 */
#include "bank/rules/AssetRentRules.h"

namespace bank {

namespace {

// The rent columns keep the sen.
constexpr int Sen = 2;

// A percentage as the share it takes: 10 is 0.1 (exact: a percentage keeps
// at most four decimals).
Quantity share(const Quantity &percent)
{
    // For example, 12.5 percent becomes the share 0.125.
    return percent.times(*Quantity::fromDecimal(u"0.01"), Rounding::HalfEven, Quantity::Decimals);
}

} // namespace

RentAmounts YearlyRent(const RentBasis &b, const std::optional<Quantity> &reliefPercent)
{
    RentAmounts a;
    // The product is exact and rounded once to whole rupiah; e.g. 100,000 x 1 x 1 x 2 x 4 x 3 =
    // 2,400,000.
    const Money whole =
        b.basePrice.times({b.count, b.secondIndex, b.firstIndex, b.length, b.width}, Rounding::HalfEven);
    if (reliefPercent) {
        // The relief repeats the whole product with the share as one more factor, instead of
        // taking a share of the rounded whole, so it too is rounded only once; 10 percent in the
        // example gives 240,000 and a rent of 2,160,000.
        a.relief = b.basePrice.times({b.count, b.secondIndex, b.firstIndex, b.length, b.width, share(*reliefPercent)},
                                     Rounding::HalfEven);
        a.rent = whole - *a.relief;
    } else {
        a.rent = whole;
    }
    return a;
}

Quantity DayFactor(const std::optional<qint64> &days)
{
    // A missing, zero or negative day count gives a zero factor, which makes P x factor 0 as well.
    if (!days || *days <= 0)
        return Quantity();
    // Hundredths of a year, half to even (365 is odd: no day count falls on a half).
    const qint64 hundredths = (*days * 100 * 2 + 365) / (2 * 365);
    // The hundredths are written as decimal text, e.g. 30 days give (6000 + 365) / 730 = 8, read
    // as "0.08", and 365 days give 100, read as "1.00".
    return *Quantity::fromDecimal(
        QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0')));
}

RentAmounts DailyRent(const RentBasis &b, const Quantity &dayFactor, const std::optional<Quantity> &reliefPercent)
{
    RentAmounts a;
    // Unlike the yearly rent the part keeps the sen; e.g. base 500,000 with all other factors 1
    // and factor 0.08 gives 40,000.00, and a rupiah relief is subtracted from it.
    const Money part = b.basePrice.times({b.count, b.secondIndex, b.firstIndex, b.length, b.width, dayFactor},
                                         Rounding::HalfEven, Sen);
    if (reliefPercent) {
        a.relief = b.basePrice.times(
            {b.count, b.secondIndex, b.firstIndex, b.length, b.width, dayFactor, share(*reliefPercent)},
            Rounding::HalfEven);
        a.rent = part - *a.relief;
    } else {
        a.rent = part;
    }
    return a;
}

const QStringList &FirstRentIndexChoices()
{
    // Built once and returned by reference, so every caller shares the same list.
    static const QStringList choices{QStringLiteral("0"), QStringLiteral("1,5"), QStringLiteral("2"),
                                     QStringLiteral("2,5")};
    return choices;
}

const QStringList &SecondRentIndexChoices()
{
    static const QStringList choices{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1,5"),
                                     QStringLiteral("2")};
    return choices;
}

} // namespace bank

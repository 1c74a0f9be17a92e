#pragma once

#include "rules/Money.h"
#include "rules/Quantity.h"

#include <QStringList>
#include <optional>

// The rent of the public land a billboard stands on.
namespace bank {

// What a rent is computed from: the base price per m² (HDASET) and the
// billboard's number (JUMREK), the two rent indices (IDASETK, IDASETS) and
// its length and width (PANJANG, LEBAR). An empty value counts as 0.
struct RentBasis {
    Money basePrice;
    Quantity count, secondIndex, firstIndex, length, width;
};

// A computed rent: RPASET, and RPRINGANASET when the computation sets it
// (nothing: the row keeps the relief amount it has).
struct RentAmounts {
    Money rent;
    std::optional<Money> relief;
};

// The yearly rent: P = base price x count x second index x first index x
// length x width, exact, rounded to whole rupiah half to even. With a relief
// percentage (any, 0 included) the relief is P x percentage / 100 rounded the
// same way and the rent is the rounded P less the relief; with none the rent
// is the rounded P and the relief amount stays as stored.
RentAmounts YearlyRent(const RentBasis &basis, const std::optional<Quantity> &reliefPercent);

// The share of a year that a number of rented days is: days / 365 rounded to
// hundredths half to even (1 day is 0, 30 days 0.08, 365 and 366 days 1); no
// days is 0.
Quantity DayFactor(const std::optional<qint64> &days);

// The rent of a number of days: P x the day factor, kept to the sen; with a
// relief percentage the relief is P x factor x percentage / 100 rounded to
// whole rupiah half to even and the rent is P x factor less the relief.
RentAmounts DailyRent(const RentBasis &basis, const Quantity &dayFactor, const std::optional<Quantity> &reliefPercent);

// The choices of the rent indices: the first (IDASETS) 0, 1.5, 2 or 2.5, the
// second (IDASETK) 0, 1, 1.5 or 2, as the clerk reads them ("1,5").
const QStringList &FirstRentIndexChoices();
const QStringList &SecondRentIndexChoices();

} // namespace bank

#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <optional>

enum class Rounding;

// The exact decimal arithmetic under Money, Rate and Quantity: whole counts of
// a fixed fraction (1/10000 rupiah, 1/1000000 m³) and 128-bit intermediates.
// Not for windows or rules: they use the value types.
namespace decimal {

// Wide enough for the product of any two 64-bit values.
using Wide = __int128;

// 10^n for n in 0..38.
constexpr Wide PowerOfTen(int n)
{
    Wide result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

// value / divisor (divisor > 0), rounded to an integer by the rounding.
Wide DivideRounded(Wide value, Wide divisor, Rounding rounding);

// The product, or nothing when it does not fit 128 bits.
std::optional<Wide> Multiplied(Wide a, Wide b);

// Decimal text (an optional sign, digits with an optional point, an optional
// exponent: "1500000.75", "-2.5", "1e+15") as a count of 10^-scale. Digits
// beyond the scale refuse the text unless `roundExcess`, which rounds them half
// to even (the binary noise of a REAL's shortest text). Nothing for malformed
// text or a count beyond 64 bits.
std::optional<qint64> ParseUnits(QStringView text, int scale, bool roundExcess);

// A value read from a database column (an integer, decimal text, or a REAL
// read from its shortest decimal text with the digits beyond the scale
// rounded half to even) as a count of 10^-scale. Nothing for NULL or a value
// that is no number or beyond 64 bits.
std::optional<qint64> UnitsOfVariant(const QVariant &value, int scale);

// The count as it is bound to a statement: an integer when whole, otherwise
// its exact decimal text.
QVariant UnitsToVariant(qint64 units, int scale);

// The count as decimal text without trailing zeros: 12345 at scale 2 is "123.45".
QString UnitsToDecimal(Wide units, int scale);

} // namespace decimal

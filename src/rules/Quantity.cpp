/*
 * Quantity is held as a count of millionths in a qint64, built on the shared decimal helpers for
 * parsing, formatting and rounding. Sums, differences, products and roundings are computed in the
 * wider Wide type and pass through checked, which throws std::overflow_error rather than
 * narrowing. Clerk input is screened character by character, then turned into point notation for
 * the same ParseUnits that fromDecimal uses.
 */
#include "rules/Quantity.h"

#include "rules/Decimal.h"

#include <limits>
#include <stdexcept>

using decimal::Wide;

namespace {

constexpr int Scale = Quantity::Decimals;
constexpr Wide UnitsPerWhole = decimal::PowerOfTen(Scale);
constexpr Wide Limit = std::numeric_limits<qint64>::max();

// The limit is symmetric, so the qint64 minimum is refused as well; any value returned can be
// negated without wrapping.
qint64 checked(Wide units)
{
    if (units > Limit || units < -Limit)
        throw std::overflow_error("Besaran melampaui batas yang dapat dihitung.");
    return qint64(units);
}

// The units of a value kept to `decimals` decimals, rounded.
Wide roundedUnits(Wide exact, int exactScale, Rounding rounding, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= Scale);
    // Where the assertion is compiled out, qBound keeps a bad count of decimals within 0 to six.
    const int kept = qBound(0, decimals, Scale);
    // Dividing by 10^(exactScale - kept) with the named rounding drops the extra digits;
    // multiplying by 10^(Scale - kept) restores six decimals. Example: 12345678 (12.345678) to two
    // decimals, half up: 12345678 / 10^4 rounds to 1235, times 10^4 gives 12350000 (12.35).
    return decimal::DivideRounded(exact, decimal::PowerOfTen(exactScale - kept), rounding) *
           decimal::PowerOfTen(Scale - kept);
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isMark(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('.'); }

} // namespace

Quantity Quantity::whole(qint64 n) { return Quantity(checked(Wide(n) * UnitsPerWhole)); }

std::optional<Quantity> Quantity::fromDecimal(QStringView text)
{
    const auto units = decimal::ParseUnits(text, Scale, false);
    return units ? std::optional<Quantity>(Quantity(*units)) : std::nullopt;
}

std::optional<Quantity> Quantity::fromVariant(const QVariant &value)
{
    const auto units = decimal::UnitsOfVariant(value, Scale);
    return units ? std::optional<Quantity>(Quantity(*units)) : std::nullopt;
}

TypedQuantity Quantity::parseTyped(QStringView typed, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= Scale);
    const QStringView text = typed.trimmed();
    if (text.isEmpty())
        return {};
    const auto refused = [](const QString &problem) {
        return TypedQuantity{TypedQuantity::Kind::Malformed, Quantity(), problem};
    };
    qsizetype mark = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c))
            continue;
        if (c == QLatin1Char('-'))
            return refused(QStringLiteral("tidak boleh negatif"));
        if (!isMark(c))
            return refused(QStringLiteral("hanya angka dan satu koma desimal yang boleh diketik"));
        if (mark >= 0)
            return refused(QStringLiteral("tanda desimal (koma atau titik) hanya boleh satu, tanpa pemisah ribuan"));
        mark = i;
    }
    // A mark at either end, as in "12," or ",5", is refused; mark stays -1 when there is none.
    if (mark == 0 || mark == text.size() - 1)
        return refused(QStringLiteral("koma desimal harus diapit angka (12,5)"));
    const qsizetype fraction = mark < 0 ? 0 : text.size() - mark - 1;
    if (fraction > decimals)
        return refused(decimals == 0 ? QStringLiteral("harus bilangan bulat, tanpa angka di belakang koma")
                                     : QStringLiteral("paling banyak %1 angka di belakang koma").arg(decimals));
    QString digits = text.toString();
    // ParseUnits reads only a point, so a comma is swapped in place: "12,50" becomes "12.50",
    // 12500000 units.
    if (mark >= 0)
        digits[mark] = QLatin1Char('.');
    const auto units = decimal::ParseUnits(digits, Scale, false);
    // The characters were already checked, so a refusal here is reported as a value too large.
    if (!units)
        return refused(QStringLiteral("terlalu besar"));
    return TypedQuantity{TypedQuantity::Kind::Value, Quantity(*units), QString()};
}

QVariant Quantity::toVariant() const { return decimal::UnitsToVariant(m_units, Scale); }

QString Quantity::toDecimal() const { return decimal::UnitsToDecimal(m_units, Scale); }

QString Quantity::toDisplay(int decimals) const
{
    const Wide shown = roundedUnits(m_units, Scale, Rounding::HalfUp, qMin(decimals, Scale));
    QString text = decimal::UnitsToDecimal(shown, Scale);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool Quantity::isWhole() const { return m_units % UnitsPerWhole == 0; }

Quantity Quantity::rounded(Rounding rounding, int decimals) const
{
    return Quantity(checked(roundedUnits(m_units, Scale, rounding, decimals)));
}

// Example: 2.5 × 1.5 is 2500000 × 1500000 = 3750000000000 at twelve decimals; to one decimal, half
// even, 37.5 tenths become 38, so 3.8.
Quantity Quantity::times(const Quantity &other, Rounding rounding, int decimals) const
{
    // Two values of six decimals multiply to one of twelve, within 128 bits.
    return Quantity(checked(roundedUnits(Wide(m_units) * other.m_units, 2 * Scale, rounding, decimals)));
}

Quantity Quantity::operator+(const Quantity &other) const { return Quantity(checked(Wide(m_units) + other.m_units)); }

Quantity Quantity::operator-(const Quantity &other) const { return Quantity(checked(Wide(m_units) - other.m_units)); }

Quantity Quantity::operator-() const { return Quantity(-m_units); }

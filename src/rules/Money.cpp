/*
 * Implements Money and Rate as qint64 counts of 10^-Decimals. Each sum, product and rounding is
 * done in 128 bits and brought back through checked, which throws overflow_error outside the
 * qint64 range. Stored and computed text is parsed exactly by decimal::ParseUnits; typed text must
 * first pass parseTyped's stricter rules. Display and storage go back through the decimal helpers.
 * Rounding to fewer decimals multiplies the rounded quotient back by its step, so every value
 * stays at the full scale.
 */
#include "rules/Money.h"

#include "rules/Decimal.h"
#include "rules/Quantity.h"

#include <limits>
#include <stdexcept>

namespace {

using decimal::Wide;

constexpr int Scale = Money::Decimals;
constexpr Wide Limit = std::numeric_limits<qint64>::max();
constexpr Wide UnitsPerWhole = decimal::PowerOfTen(Scale);

qint64 checked(Wide units)
{
    // The range is symmetric, so qint64's minimum is refused and every accepted count can be
    // negated.
    if (units > Limit || units < -Limit)
        throw std::overflow_error("Jumlah uang melampaui batas yang dapat dihitung.");
    return qint64(units);
}

int clampedDecimals(int decimals)
{
    // A debug build stops on a count outside 0 to Scale; a release build clamps it.
    Q_ASSERT(decimals >= 0 && decimals <= Scale);
    return qBound(0, decimals, Scale);
}

Wide divideRounded(Wide value, Wide divisor, Rounding rounding)
{
    return decimal::DivideRounded(value, divisor, rounding);
}

constexpr Wide powerOfTen(int n) { return decimal::PowerOfTen(n); }

std::optional<qint64> parseUnits(QStringView text, bool roundExcess)
{
    return decimal::ParseUnits(text, Scale, roundExcess);
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "1234567" -> "1.234.567"
QString groupedThousands(const QString &digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

QString number(Wide value) { return QString::number(qint64(value)); }

} // namespace

// ---- Rate

Rate Rate::percent(qint64 whole)
{
    Rate r;
    // A rate shares Money's scale: Rate::percent(10) is 10 times UnitsPerWhole.
    r.m_units = checked(Wide(whole) * UnitsPerWhole);
    return r;
}

std::optional<Rate> Rate::fromDecimal(QStringView text)
{
    const auto units = parseUnits(text, false);
    if (!units)
        return std::nullopt;
    Rate r;
    r.m_units = *units;
    return r;
}

Rate Rate::operator*(qint64 times) const
{
    Rate r;
    // ComputeReturn scales a rate this way, by 100 - relief or 2 x months, before applying it
    // once.
    r.m_units = checked(Wide(m_units) * times);
    return r;
}

// ---- Money

Money Money::rupiah(qint64 whole) { return Money(checked(Wide(whole) * UnitsPerWhole)); }

std::optional<Money> Money::fromDecimal(QStringView text)
{
    const auto units = parseUnits(text, false);
    return units ? std::optional<Money>(Money(*units)) : std::nullopt;
}

std::optional<Money> Money::fromVariant(const QVariant &value)
{
    const auto units = decimal::UnitsOfVariant(value, Scale);
    return units ? std::optional<Money>(Money(*units)) : std::nullopt;
}

TypedAmount Money::parseTyped(QStringView typed, int decimals)
{
    const QStringView text = typed.trimmed();
    if (text.isEmpty())
        return {};
    const auto refused = [](const QString &problem) {
        return TypedAmount{TypedAmount::Kind::Malformed, Money(), problem};
    };
    // Any character other than digits, dots and commas refuses the text, a sign too, so a typed
    // amount is never negative.
    for (QChar c : text) {
        if (isDigit(c) || c == QLatin1Char('.') || c == QLatin1Char(','))
            continue;
        if (c == QLatin1Char('-') || c == QLatin1Char('+'))
            return refused(QStringLiteral("tanda + atau - tidak boleh diketik"));
        return refused(QStringLiteral("hanya angka, titik pemisah ribuan dan koma desimal yang boleh diketik"));
    }
    const QString dots = QStringLiteral("titik hanya memisahkan ribuan, tiap tiga angka (1.500.000); "
                                        "desimal ditulis di belakang koma");
    if (text.count(QLatin1Char(',')) > 1)
        return refused(QStringLiteral("koma desimal hanya boleh satu"));
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QStringView whole = comma < 0 ? text : text.left(comma);
    const QStringView fraction = comma < 0 ? QStringView() : text.mid(comma + 1);
    if (comma >= 0 && (whole.isEmpty() || fraction.isEmpty()))
        return refused(QStringLiteral("koma desimal harus diapit angka (1.500,50)"));
    if (fraction.contains(QLatin1Char('.')))
        return refused(dots);
    const auto groups = whole.split(QLatin1Char('.'));
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups[i].size();
        // With a dot, the first group holds one to three digits and each later one exactly three:
        // 1.500.000 passes, while 1.50.000 and .500 do not. With no dot, any run of digits passes.
        if (groups.size() > 1 && (i == 0 ? size < 1 || size > 3 : size != 3))
            return refused(dots);
        digits += groups[i];
    }
    if (fraction.size() > decimals)
        return refused(decimals == 0 ? QStringLiteral("harus rupiah utuh, tanpa angka di belakang koma")
                                     : QStringLiteral("paling banyak %1 angka di belakang koma").arg(decimals));
    // Rebuilt as point text for parseUnits: 1.500,50 becomes 1500.50.
    if (!fraction.isEmpty())
        digits += QLatin1Char('.') + fraction.toString();
    const auto units = parseUnits(digits, false);
    // Reached when parseUnits refuses the rebuilt digits, as for a count beyond the qint64 range.
    if (!units)
        return refused(QStringLiteral("jumlah terlalu besar"));
    return TypedAmount{TypedAmount::Kind::Amount, Money(*units), QString()};
}

QVariant Money::toVariant() const { return decimal::UnitsToVariant(m_units, Scale); }

QString Money::toDecimal() const { return decimal::UnitsToDecimal(m_units, Scale); }

QString Money::toDisplay(int decimals) const
{
    Q_ASSERT(decimals >= 0);
    const int shown = qMin(decimals, Scale);
    // Rounds half up to at most Scale decimals, then pads with zeros: 1234.5678 at two decimals is
    // 123457 hundredths, shown as 1.234,57; at six decimals it shows 1.234,567800.
    const Wide rounded = divideRounded(m_units, powerOfTen(Scale - shown), Rounding::HalfUp);
    const Wide magnitude = rounded < 0 ? -rounded : rounded;
    const Wide perWhole = powerOfTen(shown);
    QString text = groupedThousands(number(magnitude / perWhole));
    if (decimals > 0) {
        const QString fraction =
            shown > 0 ? number(magnitude % perWhole).rightJustified(shown, QLatin1Char('0')) : QString();
        text += QLatin1Char(',') + fraction.leftJustified(decimals, QLatin1Char('0'));
    }
    // The sign comes from the rounded value: -0.004 at two decimals rounds to 0 and shows 0,00.
    return rounded < 0 ? QLatin1Char('-') + text : text;
}

bool Money::isWhole() const { return m_units % UnitsPerWhole == 0; }

Money Money::rounded(Rounding rounding, int decimals) const
{
    // Rounds to the step and multiplies back: 1234.5678 at two decimals, HalfEven, divides
    // 12345678 by 100 into 123457 and returns 12345700 units.
    const Wide step = powerOfTen(Scale - clampedDecimals(decimals));
    return Money(checked(divideRounded(m_units, step, rounding) * step));
}

Money Money::percent(const Rate &rate, Rounding rounding, int decimals) const
{
    // units x rate units is the amount in 1/10000 units of 1/100 of a unit.
    const Wide exact = Wide(m_units) * rate.m_units;
    const Wide step = powerOfTen(Scale - clampedDecimals(decimals));
    // At full decimals the step is 1: 1,000,000 rupiah at 10 % is 10^10 x 10^5 units divided by
    // 100 x 10^4, which is 10^9 units or 100,000 rupiah.
    return Money(checked(divideRounded(exact, 100 * UnitsPerWhole * step, rounding) * step));
}

Money Money::times(const Quantity &quantity, Rounding rounding, int decimals) const
{
    return times({quantity}, rounding, decimals);
}

Money Money::times(std::initializer_list<Quantity> quantities, Rounding rounding, int decimals) const
{
    return times(quantities, 1, rounding, decimals);
}

Money Money::times(std::initializer_list<Quantity> quantities, qint64 divisor, Rounding rounding, int decimals) const
{
    if (divisor <= 0)
        throw std::invalid_argument("Pembagi jumlah uang harus lebih besar dari nol.");
    // The exact product as a count of 10^-scale rupiah. Each quantity enters
    // without its trailing zeros, so that a count or a length of few decimals
    // costs few digits of the 128 bits.
    Wide product = m_units;
    int scale = Scale;
    for (const Quantity &q : quantities) {
        Wide units = q.m_units;
        int s = Quantity::Decimals;
        // A quantity of 3 enters as 3 at scale 0 rather than with all its zeros.
        while (s > 0 && units % 10 == 0) {
            units /= 10;
            --s;
        }
        const std::optional<Wide> next = decimal::Multiplied(product, units);
        if (!next)
            throw std::overflow_error("Jumlah uang melampaui batas yang dapat dihitung.");
        product = *next;
        scale += s;
    }
    const int kept = clampedDecimals(decimals);
    // The product is at 10^-scale rupiah; dividing by 10^shift times the divisor leaves a count at
    // kept decimals.
    const int shift = scale - kept;
    // A divisor beyond 128 bits (10^38 or more times the divisor) passes twice
    // any 128-bit product: it rounds to 0.
    const std::optional<Wide> scaled = shift > 38 ? std::nullopt : decimal::Multiplied(powerOfTen(shift), divisor);
    const Wide rounded = scaled ? divideRounded(product, *scaled, rounding) : 0;
    // Checked twice: the rounded count must fit qint64 before it is scaled up by 10^(Scale -
    // kept), and the scaled count must fit again.
    return Money(checked(Wide(checked(rounded)) * powerOfTen(Scale - kept)));
}

// Sums and differences are formed in 128 bits, then checked.
Money Money::operator+(const Money &other) const { return Money(checked(Wide(m_units) + other.m_units)); }

Money Money::operator-(const Money &other) const { return Money(checked(Wide(m_units) - other.m_units)); }

Money Money::operator-() const { return Money(-m_units); }

Money Money::operator*(qint64 times) const { return Money(checked(Wide(m_units) * times)); }

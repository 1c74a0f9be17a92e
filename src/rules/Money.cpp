#include "rules/Money.h"

#include <limits>
#include <stdexcept>

namespace {

// Wide enough for the product of any two 64-bit values.
using Wide = __int128;

constexpr int Scale = Money::Decimals;
constexpr Wide Limit = std::numeric_limits<qint64>::max();

constexpr Wide powerOfTen(int n)
{
    Wide result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

constexpr Wide UnitsPerWhole = powerOfTen(Scale);

qint64 checked(Wide units)
{
    if (units > Limit || units < -Limit)
        throw std::overflow_error("Jumlah uang melampaui batas yang dapat dihitung.");
    return qint64(units);
}

int clampedDecimals(int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= Scale);
    return qBound(0, decimals, Scale);
}

// value / divisor (divisor > 0), rounded to an integer.
Wide divideRounded(Wide value, Wide divisor, Rounding rounding)
{
    Wide quotient = value / divisor;
    const Wide remainder = value % divisor;
    if (remainder == 0)
        return quotient;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    const bool tie = twice == divisor;
    const bool away = twice > divisor || (tie && (rounding == Rounding::HalfUp || quotient % 2 != 0));
    if (away)
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Decimal text (an optional sign, digits with an optional point, an optional
// exponent) as a count of 1/10000. Digits beyond the fourth decimal refuse
// the text unless `roundExcess`, which rounds them half to even. Nothing for
// malformed text or a value beyond the range.
std::optional<qint64> parseUnits(QStringView text, bool roundExcess)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    QString digits;
    qsizetype point = -1;
    for (; i < n; ++i) {
        if (isDigit(text[i]))
            digits += text[i];
        else if (text[i] == QLatin1Char('.') && point < 0)
            point = digits.size();
        else
            break;
    }
    if (digits.isEmpty())
        return std::nullopt;
    if (point < 0)
        point = digits.size();
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            negativeExponent = text[i++] == QLatin1Char('-');
        if (i == n)
            return std::nullopt;
        qsizetype exponent = 0;
        for (; i < n && isDigit(text[i]); ++i) {
            exponent = exponent * 10 + text[i].digitValue();
            if (exponent > 1000)
                return std::nullopt;
        }
        point += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return std::nullopt;

    // digits[j] stands at 10^(point - 1 - j) rupiah, so at 10^(point + Scale - 1 - j) units.
    const qsizetype kept = point + Scale; // digits[0 .. kept) make the units
    Wide units = 0;
    for (qsizetype j = 0; j < kept; ++j) {
        units = units * 10 + (j < digits.size() ? digits[j].digitValue() : 0);
        if (units > Limit)
            return std::nullopt;
    }
    // The first digit past the units decides the rounding, the rest only
    // whether it was exactly a half (when kept < 0 that digit is a leading zero).
    bool excess = false, sticky = false;
    int firstExcess = 0;
    for (qsizetype j = qMax<qsizetype>(kept, 0); j < digits.size(); ++j) {
        const int d = digits[j].digitValue();
        if (j == kept)
            firstExcess = d;
        else
            sticky = sticky || d != 0;
        excess = excess || d != 0;
    }
    if (excess) {
        if (!roundExcess)
            return std::nullopt;
        if (firstExcess > 5 || (firstExcess == 5 && (sticky || units % 2 != 0)))
            ++units;
        if (units > Limit)
            return std::nullopt;
    }
    return qint64(negative ? -units : units);
}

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
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const Wide units = Wide(value.toLongLong()) * UnitsPerWhole;
        if (units > Limit || units < -Limit)
            return std::nullopt;
        return Money(qint64(units));
    }
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const Wide units = Wide(value.toULongLong()) * UnitsPerWhole;
        if (units > Limit)
            return std::nullopt;
        return Money(qint64(units));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // The shortest text that gives back this binary value ("1500000.75",
        // "1e+15"); never arithmetic on the binary value itself.
        const auto units = parseUnits(value.toString(), true);
        return units ? std::optional<Money>(Money(*units)) : std::nullopt;
    }
    case QMetaType::QString:
        return fromDecimal(value.toString().trimmed());
    default:
        return std::nullopt;
    }
}

TypedAmount Money::parseTyped(QStringView typed, int decimals)
{
    const QStringView text = typed.trimmed();
    if (text.isEmpty())
        return {};
    const auto refused = [](const QString &problem) {
        return TypedAmount{TypedAmount::Kind::Malformed, Money(), problem};
    };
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
        if (groups.size() > 1 && (i == 0 ? size < 1 || size > 3 : size != 3))
            return refused(dots);
        digits += groups[i];
    }
    if (fraction.size() > decimals)
        return refused(decimals == 0 ? QStringLiteral("harus rupiah utuh, tanpa angka di belakang koma")
                                     : QStringLiteral("paling banyak %1 angka di belakang koma").arg(decimals));
    if (!fraction.isEmpty())
        digits += QLatin1Char('.') + fraction.toString();
    const auto units = parseUnits(digits, false);
    if (!units)
        return refused(QStringLiteral("jumlah terlalu besar"));
    return TypedAmount{TypedAmount::Kind::Amount, Money(*units), QString()};
}

QVariant Money::toVariant() const
{
    if (isWhole())
        return QVariant(qint64(m_units / UnitsPerWhole));
    return QVariant(toDecimal());
}

QString Money::toDecimal() const
{
    const Wide magnitude = m_units < 0 ? -Wide(m_units) : Wide(m_units);
    QString text = (m_units < 0 ? QStringLiteral("-") : QString()) + number(magnitude / UnitsPerWhole);
    const Wide fraction = magnitude % UnitsPerWhole;
    if (fraction != 0) {
        QString digits = number(fraction).rightJustified(Scale, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

QString Money::toDisplay(int decimals) const
{
    Q_ASSERT(decimals >= 0);
    const int shown = qMin(decimals, Scale);
    const Wide rounded = divideRounded(m_units, powerOfTen(Scale - shown), Rounding::HalfUp);
    const Wide magnitude = rounded < 0 ? -rounded : rounded;
    const Wide perWhole = powerOfTen(shown);
    QString text = groupedThousands(number(magnitude / perWhole));
    if (decimals > 0) {
        const QString fraction =
            shown > 0 ? number(magnitude % perWhole).rightJustified(shown, QLatin1Char('0')) : QString();
        text += QLatin1Char(',') + fraction.leftJustified(decimals, QLatin1Char('0'));
    }
    return rounded < 0 ? QLatin1Char('-') + text : text;
}

bool Money::isWhole() const { return m_units % UnitsPerWhole == 0; }

Money Money::rounded(Rounding rounding, int decimals) const
{
    const Wide step = powerOfTen(Scale - clampedDecimals(decimals));
    return Money(checked(divideRounded(m_units, step, rounding) * step));
}

Money Money::percent(const Rate &rate, Rounding rounding, int decimals) const
{
    // units x rate units is the amount in 1/10000 units of 1/100 of a unit.
    const Wide exact = Wide(m_units) * rate.m_units;
    const Wide step = powerOfTen(Scale - clampedDecimals(decimals));
    return Money(checked(divideRounded(exact, 100 * UnitsPerWhole * step, rounding) * step));
}

Money Money::operator+(const Money &other) const { return Money(checked(Wide(m_units) + other.m_units)); }

Money Money::operator-(const Money &other) const { return Money(checked(Wide(m_units) - other.m_units)); }

Money Money::operator-() const { return Money(-m_units); }

Money Money::operator*(qint64 times) const { return Money(checked(Wide(m_units) * times)); }

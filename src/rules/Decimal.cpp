/*
 * Works on fixed-point numbers as integer counts of 10^-scale, with 128-bit intermediates so that
 * a product of two 64-bit counts cannot wrap. ParseUnits turns decimal or exponent text into a
 * count. UnitsOfVariant sends a database value either to an exact integer scale-up or to
 * ParseUnits. UnitsToVariant and UnitsToDecimal turn a count back into a bound value or text.
 */
#include "rules/Decimal.h"

#include "rules/Money.h"

#include <limits>

namespace decimal {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

constexpr Wide Limit = std::numeric_limits<qint64>::max();

QString number(Wide value) { return QString::number(qint64(value)); }

} // namespace

Wide DivideRounded(Wide value, Wide divisor, Rounding rounding)
{
    // Division truncates toward zero and the remainder takes the value's sign: -7 / 2 is -3,
    // remainder -1.
    Wide quotient = value / divisor;
    const Wide remainder = value % divisor;
    if (remainder == 0)
        return quotient;
    // Compared as remainder against divisor - remainder: twice the remainder
    // could pass 128 bits.
    const Wide rest = remainder < 0 ? -remainder : remainder;
    const Wide other = divisor - rest;
    const bool tie = rest == other;
    // HalfUp rounds a tie away from zero, any other rounding to the even quotient: -7 / 2 gives -4
    // both ways, -5 / 2 gives -3 by HalfUp and -2 by HalfEven.
    const bool away = rest > other || (tie && (rounding == Rounding::HalfUp || quotient % 2 != 0));
    if (away)
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

std::optional<Wide> Multiplied(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

std::optional<qint64> ParseUnits(QStringView text, int scale, bool roundExcess)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    QString digits;
    // The number of digits before the point; a second point stops the scan and then fails the end
    // check.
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
    // The exponent only moves the point: "1e+15" is the single digit 1 with point 16.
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

    // digits[j] stands at 10^(point - 1 - j), so at 10^(point + scale - 1 - j) units.
    const qsizetype kept = point + scale; // digits[0 .. kept) make the units
    Wide units = 0;
    // Digits past the end pad with zeros: "1500000.75" at scale 4 has 9 digits and kept 11, giving
    // 15000007500.
    for (qsizetype j = 0; j < kept; ++j) {
        units = units * 10 + (j < digits.size() ? digits[j].digitValue() : 0);
        // Checked after every digit, so the count never grows more than tenfold past the cap and
        // stays far inside 128 bits.
        if (units > Limit)
            return std::nullopt;
    }
    // The first digit past the units decides the rounding, the rest only
    // whether it was exactly a half (when kept < 0 that digit is a leading zero).
    bool excess = false, sticky = false;
    int firstExcess = 0;
    // When kept < 0 no digit is the first excess, so the rounding digit counts as 0 and the value
    // rounds down: "1e-10" at scale 4 is 0.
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
        // Half to even: at scale 4 "2.00005" stays 20000, "2.00015" becomes 20002 and "2.000051"
        // becomes 20001.
        if (firstExcess > 5 || (firstExcess == 5 && (sticky || units % 2 != 0)))
            ++units;
        if (units > Limit)
            return std::nullopt;
    }
    return qint64(negative ? -units : units);
}

std::optional<qint64> UnitsOfVariant(const QVariant &value, int scale)
{
    if (value.isNull())
        return std::nullopt;
    const Wide perWhole = PowerOfTen(scale);
    const auto fits = [](Wide units) {
        return units > Limit || units < -Limit ? std::nullopt : std::optional(qint64(units));
    };
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Integers scale up exactly in 128 bits and are refused only if the count leaves the
        // qint64 range.
        return fits(Wide(value.toLongLong()) * perWhole);
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return fits(Wide(value.toULongLong()) * perWhole);
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that gives back this binary value ("1500000.75",
        // "1e+15"); never arithmetic on the binary value itself.
        return ParseUnits(value.toString(), scale, true);
    case QMetaType::QString:
        // Stored text must be exact: digits past the scale refuse it instead of rounding.
        return ParseUnits(value.toString().trimmed(), scale, false);
    default:
        return std::nullopt;
    }
}

QVariant UnitsToVariant(qint64 units, int scale)
{
    const Wide perWhole = PowerOfTen(scale);
    // A whole count binds as an integer: 15000000 units at scale 4 bind as 1500.
    if (units % perWhole == 0)
        return QVariant(qint64(units / perWhole));
    return QVariant(UnitsToDecimal(units, scale));
}

QString UnitsToDecimal(Wide units, int scale)
{
    const Wide perWhole = PowerOfTen(scale);
    const Wide magnitude = units < 0 ? -units : units;
    QString text = (units < 0 ? QStringLiteral("-") : QString()) + number(magnitude / perWhole);
    const Wide fraction = magnitude % perWhole;
    if (fraction != 0) {
        // Padding restores the fraction's leading zeros before trailing ones are cut: 10500 units
        // at scale 4 give 0500, then 05, so "1.05".
        QString digits = number(fraction).rightJustified(scale, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

} // namespace decimal

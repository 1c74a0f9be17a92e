/*
 * Turns a template value into display text according to its format string. The format can be empty
 * (plain text), a thousands-grouped number with optional decimals, an all-zero padding width, or a
 * "date:" pattern written in the Indonesian locale. formatValue picks the case. Number formats
 * first try exact grouping of whole numbers, then the amount's own display through Money, and only
 * then a double through the locale. A value that cannot be read as a number or date falls back to
 * its plain text.
 */
#include "Format.h"

#include "rules/Money.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace platform::report {

namespace {
// Built once on first call and shared; this locale writes "." between thousands and "," before
// decimals.
const QLocale &indonesian()
{
    static const QLocale locale(QLocale::Indonesian, QLocale::Indonesia);
    return locale;
}

bool isNumberFormat(const QString &f)
{
    return f.startsWith(QLatin1String("#,##0")) || f.startsWith(QLatin1String("#.##0"));
}

// Only strings made wholly of zeros; the width is the string's length, so "0000000" pads to seven
// digits.
bool isPadFormat(const QString &f)
{
    if (f.isEmpty())
        return false;
    for (QChar c : f)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

int decimalsOf(const QString &f)
{
    // "#,##0.00" and "#.##0,00" both mean two decimals.
    const QString tail = f.mid(5);
    if (tail.isEmpty())
        return 0;
    // The tail after the five-character prefix must be a separator followed only by zeros: ".00"
    // gives 2, ".0x" or a lone "." gives -1, which marks the format invalid.
    if (tail.size() < 2 || (tail[0] != QLatin1Char('.') && tail[0] != QLatin1Char(',')))
        return -1;
    for (qsizetype i = 1; i < tail.size(); ++i)
        if (tail[i] != QLatin1Char('0'))
            return -1;
    return int(tail.size() - 1);
}

QString plain(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // A double holding a whole value prints without a fraction, so 3.0 becomes "3"; other
        // values keep 15 significant digits.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A date/time at exactly midnight shows only its date.
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return v.toString();
    }
}

// A whole number (an integer, or a NUMERIC's decimal text with no fraction
// but zeros) in thousands, 1.234.567, with `decimals` zeros after a comma;
// nothing for any other value.
std::optional<QString> groupedWhole(const QVariant &v, int decimals)
{
    if (decimals < 0)
        return std::nullopt;
    // Filled from the right: at most 30 digits, 9 dots and a sign, 40 characters, fit.
    char digits[48];
    int at = int(sizeof digits);
    bool negative = false;
    const auto group = [&](auto &&digitFromRight, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i) {
            // A dot goes before every third digit counted from the right, so 1234567 becomes
            // 1.234.567.
            if (i && i % 3 == 0)
                digits[--at] = '.';
            digits[--at] = digitFromRight(i);
        }
    };
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const bool unsignedValue = v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong;
        const qint64 n = v.toLongLong();
        negative = !unsignedValue && n < 0;
        // Negating in unsigned arithmetic keeps the magnitude of the lowest qint64 representable.
        quint64 magnitude = unsignedValue ? v.toULongLong() : negative ? 0 - quint64(n) : quint64(n);
        char plain[24];
        int count = 0;
        do {
            plain[count++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        group([&](qsizetype i) { return plain[i]; }, count);
        break;
    }
    case QMetaType::QString: {
        // "-1234567" or "1234567.00" as the server sends a NUMERIC.
        const QString text = v.toString();
        qsizetype end = text.indexOf(QLatin1Char('.'));
        if (end < 0)
            end = text.size();
        // Any nonzero fraction digit refuses the text, so "12.50" is left to the amount path.
        for (qsizetype i = end + 1; i < text.size(); ++i)
            if (text[i] != QLatin1Char('0'))
                return std::nullopt;
        const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        // Refuses a text with no digits (such as "" or "-") or with more than 30 integer digits.
        if (end == start || end - start > 30)
            return std::nullopt;
        for (qsizetype i = start; i < end; ++i)
            if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
                return std::nullopt;
        qsizetype first = start; // leading zeros are not written
        while (first + 1 < end && text[first] == QLatin1Char('0'))
            ++first;
        // "-0" and "-000" print as "0" without a sign.
        negative = start && !(end - first == 1 && text[first] == QLatin1Char('0'));
        group([&](qsizetype i) { return char(text[end - 1 - i].unicode()); }, end - first);
        break;
    }
    default:
        return std::nullopt;
    }
    if (negative)
        digits[--at] = '-';
    QString out = QString::fromLatin1(digits + at, qsizetype(sizeof digits) - at);
    // Decimals are only zeros here: 1234567 with "#,##0.00" gives "1.234.567,00".
    if (decimals > 0)
        out += QLatin1Char(',') + QString(decimals, QLatin1Char('0'));
    return out;
}

bool toNumber(const QVariant &v, double &out)
{
    bool ok = false;
    if (v.typeId() == QMetaType::QString) {
        out = v.toString().trimmed().toDouble(&ok);
        return ok;
    }
    out = v.toDouble(&ok);
    return ok;
}
} // namespace

bool isValidFormat(const QString &f)
{
    // An empty format and a pad format are always valid; a "date:" format also needs a pattern
    // after its prefix.
    if (f.isEmpty() || isPadFormat(f))
        return true;
    if (isNumberFormat(f))
        return decimalsOf(f) >= 0;
    if (f.startsWith(QLatin1String("date:")))
        return f.size() > 5;
    return false;
}

QDate toDate(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // Only the first ten characters are read as ISO, so ISO text with a time after it still yields
    // its date.
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("d-M-yyyy"));
    return d;
}

QString formatValue(const QVariant &v, const QString &f)
{
    // A zero-padded number reads an empty value as 0 (a district code never set).
    if (v.isNull())
        return isPadFormat(f) ? QString(f.size(), QLatin1Char('0')) : QString();
    if (f.isEmpty())
        return plain(v);
    if (f.startsWith(QLatin1String("date:"))) {
        const QDate d = toDate(v);
        // A value that is not a readable date is shown plain rather than blank.
        return d.isValid() ? indonesian().toString(d, f.mid(5)) : plain(v);
    }
    if (isNumberFormat(f)) {
        // A whole number is grouped as it is (a long list shows thousands of
        // them); an amount (a NUMERIC's decimal text, a REAL) is shown from its
        // exact decimal digits; other numbers below.
        if (const std::optional<QString> whole = groupedWhole(v, decimalsOf(f)))
            return *whole;
        if (const auto amount = Money::fromVariant(v))
            return amount->toDisplay(qMax(decimalsOf(f), 0));
    }
    double n = 0;
    if (!toNumber(v, n))
        return plain(v);
    if (isPadFormat(f)) {
        // The value is truncated toward zero and its sign is kept outside the padding: 12.9 with
        // "0000" gives "0012", and -5 gives "-0005".
        const qint64 whole = qint64(n);
        const QString digits = QString::number(qAbs(whole));
        return (whole < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(f.size(), QLatin1Char('0'));
    }
    if (isNumberFormat(f)) {
        const int decimals = decimalsOf(f);
        // An invalid decimals tail is written with no decimals.
        return indonesian().toString(n, 'f', decimals < 0 ? 0 : decimals);
    }
    return plain(v);
}

} // namespace platform::report

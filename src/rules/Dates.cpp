/*
 * Converts between the clerks' day-first date text, QDate and the year-minus-2000 parts the tables
 * store. ReadTypedDate checks the shape, then the calendar, then the typed-year range, so an
 * impossible day is NotADate in any year. ParseTypedDate only folds its four outcomes into a yes
 * or no.
 */
#include "rules/Dates.h"

#include <QRegularExpression>

TypedDate ReadTypedDate(const QString &text, QDate *date)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *date = QDate();
        return TypedDate::Empty;
    }
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([0-9]{1,2})[/.\-]([0-9]{1,2})[/.\-]([0-9]{2}|[0-9]{4})$)"));
    const auto m = pattern.match(t);
    if (!m.hasMatch())
        return TypedDate::NotADate;
    int year = m.captured(3).toInt();
    // A two-digit year is always 20yy: 24 is 2024 and 99 is 2099.
    if (m.captured(3).size() == 2)
        year += 2000;
    // QDate takes year, month, day, while the captures run day, month, year; 31/02/2026 gives an
    // invalid date here.
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return TypedDate::NotADate;
    // Reached only with a real date, so 01/01/1900 is YearOutside rather than NotADate.
    if (year < FirstTypedYear || year > LastTypedYear)
        return TypedDate::YearOutside;
    *date = d;
    return TypedDate::Date;
}

bool ParseTypedDate(const QString &text, QDate *date)
{
    const TypedDate typed = ReadTypedDate(text, date);
    return typed == TypedDate::Empty || typed == TypedDate::Date;
}

QString FormatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

namespace {
// A stored part as a whole number; -1 when it is empty, not a number or not whole.
int part(const QVariant &v)
{
    if (v.isNull())
        return -1;
    bool ok = false;
    const QString text = v.toString().trimmed();
    const qlonglong whole = text.toLongLong(&ok);
    // A whole number outside 0 to 9999, a negative one too, counts as absent.
    if (ok)
        return whole >= 0 && whole <= 9999 ? int(whole) : -1;
    // A NUMERIC read as "24.0".
    static const QRegularExpression decimal(QStringLiteral("^([0-9]{1,4})\\.0*$"));
    const auto m = decimal.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
} // namespace

QDate DateFromParts(const QVariant &year, const QVariant &month, const QVariant &day)
{
    const int y = part(year), m = part(month), d = part(day);
    if (y < 0 || m <= 0 || d <= 0)
        return {};
    // A month 13 or 31 April still reaches QDate, which returns an invalid date.
    return QDate(2000 + y, m, d);
}

DateParts PartsOfDate(const QDate &date) { return {date.year() - 2000, date.month(), date.day()}; }

QString MonthName(int month)
{
    static const char *const names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                        "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

QString LongDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(MonthName(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

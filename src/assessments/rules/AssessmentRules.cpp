/*
 * Pure rules for assessment letters. They cover due dates from a letter date, the two groundwater
 * due dates, sequential numbering of ticked rows, detection of repeated letter numbers, and the
 * texts and templates chosen by the assessment-way code.
 */
#include "assessments/rules/AssessmentRules.h"

#include <QSet>

namespace assessments {

namespace {

// The day in the month after the letter date's month (the month's last day
// when that month is shorter).
QDate InNextMonth(const QDate &letterDate, int day, int year)
{
    // The month is taken from the next month but the year is given by the caller. The day is
    // clamped, so day 31 with next month February 2024 gives 29 February.
    const QDate next = letterDate.addMonths(1);
    const QDate first(year, next.month(), 1);
    return QDate(year, next.month(), qMin(day, first.daysInMonth()));
}

} // namespace

QDate AssessmentDueDate(const QDate &letterDate, int offset)
{
    // A due date on a weekend moves to the Monday: Saturday gains two days and Sunday one.
    QDate d = letterDate.addDays(offset);
    if (d.dayOfWeek() == Qt::Sunday)
        d = d.addDays(1);
    else if (d.dayOfWeek() == Qt::Saturday)
        d = d.addDays(2);
    return d;
}

std::optional<QDate> GroundwaterDueDateOnChange(const QDate &letterDate)
{
    if (!letterDate.isValid())
        return std::nullopt;
    // Letter days up to 10 fall due on the 10th of the next month, later days on the same day. So
    // 5 March gives 10 April, 31 March gives 30 April, and 15 December gives 15 January of the
    // next year.
    const int day = letterDate.day() <= 10 ? 10 : letterDate.day();
    return InNextMonth(letterDate, day, letterDate.addMonths(1).year());
}

std::optional<QDate> GroundwaterDueDateOnCalendar(const QDate &letterDate, const QDate &entryDate)
{
    if (!entryDate.isValid())
        return GroundwaterDueDateOnChange(letterDate);
    if (!letterDate.isValid())
        return std::nullopt;
    const int month = letterDate.addMonths(1).month();
    // The year follows the entry date, one year on when the next month is January.
    const int year = entryDate.year() + (month == 1 ? 1 : 0);
    // An entry day up to 10 gives the 10th. Otherwise a letter day above 10 takes the entry day. A
    // letter on 5 March entered on 20 March gives nothing.
    if (entryDate.day() <= 10)
        return InNextMonth(letterDate, 10, year);
    if (letterDate.day() > 10)
        return InNextMonth(letterDate, entryDate.day(), year);
    return std::nullopt;
}

QList<std::optional<qint64>> NumberRows(const QList<Tick> &ticks, qint64 start)
{
    QList<std::optional<qint64>> numbers;
    qint64 next = start;
    for (Tick t : ticks) {
        // Ticked rows get consecutive numbers from the start, unticked rows 0, and other rows
        // nothing. For example, ticked, unticked, ticked from 100 gives 100, 0, 101.
        if (t == Tick::Ticked)
            numbers << next++;
        else if (t == Tick::Unticked)
            numbers << qint64(0);
        else
            numbers << std::nullopt;
    }
    return numbers;
}

QList<qint64> RepeatedNumbers(const QList<qint64> &numbers)
{
    QSet<qint64> seen, reported;
    QList<qint64> repeated;
    for (qint64 n : numbers) {
        // Each repeated number is reported once, in the order of its second appearance.
        if (seen.contains(n) && !reported.contains(n)) {
            repeated << n;
            reported.insert(n);
        }
        seen.insert(n);
    }
    return repeated;
}

QString AssessmentKindText(const QString &code)
{
    // Codes compare without case. An unknown code gives empty text.
    const QString c = code.toUpper();
    if (c == QLatin1String("U"))
        return QStringLiteral("Udara / Official Assesment");
    if (c == QLatin1String("B"))
        return QStringLiteral("Berjalan / Official Assesment");
    if (c == QLatin1String("I"))
        return QStringLiteral("Insidentil / Official Assesment");
    if (c == QLatin1String("T"))
        return QStringLiteral("Tetap / Official Assesment");
    return {};
}

QString AdvertisementLetterTemplate(const QString &code)
{
    // "T" in any case picks the fixed template. Any other code, empty included, picks the
    // incidental one.
    return code.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ? QStringLiteral("skpd_reklame.fr3")
                                                                      : QStringLiteral("skpd_reklame_insidental.fr3");
}

} // namespace assessments

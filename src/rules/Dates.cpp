#include "rules/Dates.h"

#include <QRegularExpression>

bool ParseTypedDate(const QString &text, QDate *date)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *date = QDate();
        return true;
    }
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2})[/.\-](\d{1,2})[/.\-](\d{2}|\d{4})$)"));
    const auto m = pattern.match(t);
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += 2000;
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return false;
    *date = d;
    return true;
}

QString FormatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

namespace {
// A stored part as a number; 0 when it is empty or not a number.
int part(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? int(d) : 0;
}
} // namespace

QDate DateFromParts(const QVariant &year, const QVariant &month, const QVariant &day)
{
    const int y = part(year), m = part(month), d = part(day);
    if (y <= 0 || m <= 0 || d <= 0)
        return {};
    return QDate(2000 + y, m, d);
}

DateParts PartsOfDate(const QDate &date) { return {date.year() % 100, date.month(), date.day()}; }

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

#include "Format.h"

#include "rules/Money.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace platform::report {

namespace {
const QLocale &indonesian()
{
    static const QLocale locale(QLocale::Indonesian, QLocale::Indonesia);
    return locale;
}

bool isNumberFormat(const QString &f)
{
    return f.startsWith(QLatin1String("#,##0")) || f.startsWith(QLatin1String("#.##0"));
}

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
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return v.toString();
    }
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
        return d.isValid() ? indonesian().toString(d, f.mid(5)) : plain(v);
    }
    if (isNumberFormat(f)) {
        // An amount (an integer, a NUMERIC's decimal text, a REAL) is shown
        // from its exact decimal digits; other numbers below.
        if (const auto amount = Money::fromVariant(v))
            return amount->toDisplay(qMax(decimalsOf(f), 0));
    }
    double n = 0;
    if (!toNumber(v, n))
        return plain(v);
    if (isPadFormat(f)) {
        const qint64 whole = qint64(n);
        const QString digits = QString::number(qAbs(whole));
        return (whole < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(f.size(), QLatin1Char('0'));
    }
    if (isNumberFormat(f)) {
        const int decimals = decimalsOf(f);
        return indonesian().toString(n, 'f', decimals < 0 ? 0 : decimals);
    }
    return plain(v);
}

} // namespace platform::report

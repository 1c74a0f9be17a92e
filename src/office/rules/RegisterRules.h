#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// Rules of the taxpayer register that need neither a window nor the database.
namespace registerrules {

// The registration identifier PR.GOL.NOPOK.BKEC.BKEL, the number left-filled
// with zeros to seven digits: P.2.0001234.5.3.
QString RegistrationIdentifier(const QString &pr, const QString &gol, const QString &nopok, const QString &bkec,
                               const QString &bkel);
// The short form of the audit texts: GOL.NOPOK.BKEC.BKEL, the number as stored.
QString AuditIdentifier(const QString &gol, const QString &nopok, const QString &bkec, const QString &bkel);

// The largest taxpayer number the register holds.
constexpr qint64 MaxTaxpayerNumber = 2147483647;

// A list of taxpayer numbers as the search box takes it: one number, or
// numbers separated by commas, blanks around them allowed. False (and the
// numbers untouched) when an item is empty or not a plain number in range.
bool ParseNumberList(const QString &text, QList<qint64> *numbers);

// A stored date of the register: two-digit year, month and day in their own
// columns. A date is complete when all three parts are present and none is 0;
// an incomplete or impossible one gives an invalid QDate.
QDate DateFromParts(const QVariant &year, const QVariant &month, const QVariant &day);
struct DateParts {
    int year = 0; // year minus 2000
    int month = 0;
    int day = 0;
};
DateParts PartsOfDate(const QDate &date);

// A date as the clerk types it, day first: 17/08/2024 (also 17-8-2024 or
// 17.08.24, which stands for 2024). An empty text is accepted as no date (a
// null QDate); false when the text is not a date.
bool ParseTypedDate(const QString &text, QDate *date);
QString FormatDate(const QDate &date);

} // namespace registerrules

#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Dates as the clerks type them and as the tax and register tables keep them.

// The years a clerk may type: the tax and register tables keep a date's year
// as two digits after 2000 (THKU = 24 for 2024), so a year outside these is
// refused where it is typed rather than stored cut.
constexpr int FirstTypedYear = 2000;
constexpr int LastTypedYear = 2099;

// What a typed date text holds.
enum class TypedDate {
    Empty,       // no date
    Date,        // a date of FirstTypedYear to LastTypedYear
    NotADate,    // "31/02/2026", "abc", "2024-08-17"
    YearOutside, // a real date of another year ("01/01/1900")
};
// A date as the clerk types it, day first: 17/08/2024 (also 17-8-2024 or
// 17.08.24, which stands for 2024). The date is set only for TypedDate::Date
// (a null QDate for Empty) and left untouched otherwise.
TypedDate ReadTypedDate(const QString &text, QDate *date);
// ReadTypedDate as a yes or no: true for an empty text (a null QDate) and a
// date; false, the date untouched, for anything else.
bool ParseTypedDate(const QString &text, QDate *date);
// The date as the clerk types it (17/08/2024); empty for no date.
QString FormatDate(const QDate &date);

// A date kept in three columns, TH…, BL…, HR… (THKU, BLKU, HRKU): the year
// minus 2000, the month and the day. A stored date is complete when all three
// parts are present and the month and day are not 0 (a year 0 is 2000); an
// incomplete or impossible one gives an invalid QDate.
QDate DateFromParts(const QVariant &year, const QVariant &month, const QVariant &day);
struct DateParts {
    int year = 0; // year minus 2000
    int month = 0;
    int day = 0;
};
// The parts of a date of FirstTypedYear to LastTypedYear (a year outside
// gives a year part outside 0 to 99, never one cut to two digits).
DateParts PartsOfDate(const QDate &date);

// "Januari" to "Desember"; empty outside 1 to 12.
QString MonthName(int month);
// The date as letters and books write it, whatever the workstation's language:
// two-digit day, month name, four-digit year ("05 Maret 2024"); empty for no date.
QString LongDate(const QDate &date);

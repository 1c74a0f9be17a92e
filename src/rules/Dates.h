#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Dates as the clerks type them and as the tax and register tables keep them.

// A date as the clerk types it, day first: 17/08/2024 (also 17-8-2024 or
// 17.08.24, which stands for 2024). An empty text is accepted as no date (a
// null QDate); false (and the date untouched) when the text is not a date.
bool ParseTypedDate(const QString &text, QDate *date);
// The date as the clerk types it (17/08/2024); empty for no date.
QString FormatDate(const QDate &date);

// A date kept in three columns, TH…, BL…, HR… (THKU, BLKU, HRKU): the year
// minus 2000, the month and the day. A stored date is complete when all three
// parts are present and none is 0; an incomplete or impossible one gives an
// invalid QDate.
QDate DateFromParts(const QVariant &year, const QVariant &month, const QVariant &day);
struct DateParts {
    int year = 0; // year minus 2000
    int month = 0;
    int day = 0;
};
DateParts PartsOfDate(const QDate &date);

// "Januari" to "Desember"; empty outside 1 to 12.
QString MonthName(int month);
// The date as letters and books write it, whatever the workstation's language:
// two-digit day, month name, four-digit year ("05 Maret 2024"); empty for no date.
QString LongDate(const QDate &date);

#pragma once

#include <QString>
#include <QVariant>

namespace platform::report {

// Display formats of template values:
//   ""                 the value as stored (whole numbers without ".0", dates dd/MM/yyyy)
//   "#,##0", "#.##0"   thousands separated the way the office writes them: 1.234.567
//   "#,##0.00"         with decimals after a comma: 1.234.567,50
//   "0000000"          whole number padded with zeros to the width: 0000123
//   "date:<pattern>"   a date, e.g. "date:dd/MM/yyyy" or "date:d MMMM yyyy" (Indonesian month names)
bool isValidFormat(const QString &format);
QString formatValue(const QVariant &value, const QString &format);
// The value as a date (date/time values, ISO text, or day-first text).
QDate toDate(const QVariant &value);

} // namespace platform::report

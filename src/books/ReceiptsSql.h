#pragma once

#include "books/rules/ReceiptRules.h"
#include "platform/db/BoundStatement.h"

#include <QDate>
#include <QString>

// What the statements of the receipt books share: the booked receipts of
// "seto" under the alias s, placed by their booking date as a number.
namespace books::sql {

// The booking date of s as one number, written exactly as the schema's index
// "seto_tglkunci_idx" is, so that the index serves every book on both engines.
extern const QString BookingKey;

// The condition that s was booked in the period (its year, month and day
// equal to the period's), written as its number in the period's range
// (KeyRangeOf) with month and day each within 0 to 99, the values bound into
// `st`. Empty for every receipt (no condition).
QString BookedIn(platform::db::BoundStatement &st, const BookingPeriod &period);
// The period of one day and of one month of a date.
BookingPeriod DayOf(const QDate &day);
BookingPeriod MonthOf(const QDate &month);

// s is a receipt, not a treasurer's deposit (IsReceipt).
extern const QString IsReceipt;
// s is a row that the regional bank booked itself (IsBankReceipt).
extern const QString IsBankReceipt;

// The order of s by its account (PEND, PAD, PJK, AYT, JEN), the first part
// written as a number, not as the column: the engine then finds the period's
// rows through the booking-date number and sorts them, rather than walking
// every receipt in the account index to save the sort (SQLite, which keeps no
// statistics, would).
extern const QString AccountOrder;

// The left join of s's taxpayer as w, on its number, group and kind (P/R).
extern const QString TaxpayerJoin;
// The payer's name: the taxpayer's business name; without a taxpayer row or
// name, the row's KET (the bank's stamp or the clerk's text).
extern const QString PayerName;

// The accounts as r (PEND, PAD, PJK, AYT, JEN, NMREK), one per five-part
// code: the code's first account by its whole key, the same on both engines
// whatever their order of texts.
extern const QString AccountNames;
// The left join that gives s its account's name as r.NMREK: one name per
// five-part code (AccountNames), joined once for the statement, not looked up per row.
extern const QString AccountNameJoin;

} // namespace books::sql

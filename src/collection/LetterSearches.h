#pragma once

#include "collection/rules/LetterRules.h"
#include "platform/db/BoundStatement.h"
#include "returns/rules/ReturnTables.h"
#include "services/ReturnEntry.h"

#include <QList>
#include <optional>

// The statements of the reminder and notice letters, each value bound: one
// statement per search over every taxpayer of a kind, with no query per row.
// The rows name their taxpayer by joining the register once; the tax period
// of a row is MASA, its month's name and its year ("Maret 2024").
namespace collection {

using platform::db::BoundStatement;

// Self-assessed returns of a tax year that declare turnover and tax and have
// no paid amount (whatever NOSSP holds); placeholders never. Every month of
// the year, ordered by filing date and period; `numbers` limit the
// taxpayers (none: every taxpayer).
BoundStatement UnpaidReturnsSearch(const returns::ReturnTable &table, int year, const QList<qint64> &numbers);

// The letters of the ticked rows: exactly these rows, found by their full
// key in the table their search read and still unpaid as the search
// means it, with every column of the row and of the register and NOUSKP1
// (the taxpayer), ordered by taxpayer. `keys` must not be empty.
BoundStatement TickedReturnLetters(const returns::ReturnTable &table, const QList<ReturnKey> &keys);

// Billboard assessments of a tax year with tax and an assessed amount and no
// paid amount; `kind` "T" or "I" limits them to permanent or incidental
// billboards (empty: both).
BoundStatement UnpaidBillboardSearch(int year, const QString &kind, const QList<qint64> &numbers);

// Underpayment assessments (NOKB above 0) of a tax year for which no
// principal receipt of kind "K" (either case) is booked with a slip number
// or an amount: NOSSP and RPSET are those of the receipts of the row's
// period (none shown as empty), so two receipts of one period are summed.
BoundStatement UnpaidUnderpaymentSearch(const returns::ReturnTable &table, int year, const QList<qint64> &numbers);

// Per taxpayer, the arrears of each of the five tax years (tunggakan1 to
// tunggakan5) and their TOTAL, over the rows assessed within the five years;
// taxpayers whose TOTAL is above 0, by taxpayer number.
BoundStatement FiveYearArrearsSearch(const returns::ReturnTable &table, const FiveYears &years,
                                     const QList<qint64> &numbers);

// The letter rows of the taxpayers: one per taxpayer and month of the year
// in which he has a row of the five tax years (whatever its assessment
// year), with the same sums, by taxpayer and month.
BoundStatement FiveYearArrearsLetters(const returns::ReturnTable &table, const FiveYears &years,
                                      const QList<qint64> &taxpayers);

// The billboard returns the filter, taxpayer and location select, with the
// register's columns before every column of the row, by display end.
BoundStatement BillboardNoticeSelection(const NoticeFilter &filter, std::optional<qint64> nopok,
                                        std::optional<qint64> location);

} // namespace collection

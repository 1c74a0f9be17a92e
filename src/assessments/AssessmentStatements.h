#pragma once

#include "platform/db/BoundStatement.h"
#include "services/ReturnEntry.h"

#include <QDate>
#include <QList>
#include <QString>

// The statements of the office's own assessments (advertisement "sptre",
// entertainment "spthi", groundwater "sptibt"): the selections of the
// searches, the rows of the prints. Each value is bound.
namespace assessments {

// The three tables the office assesses itself; false for any other name.
bool IsAssessedTable(const QString &table);

// The return's entry date as the text day/month/20yy.
QString EntryDateText(const QString &qualifier = {});

// The account name of the row's account, at most one per row.
QString AccountNameColumn(const QString &table);

// The filters the searches share, each written only when given.
struct PeriodFilter {
    int year = 0;            // four digits; 0: every year
    int month = 0;           // 0: every month
    int day = 0;             // 0: every day
    QDate entryDate;         // the returns' entry date
    QDate letterDate;        // the letters' date
    qint64 letterNumber = 0; // 0: every number
};
QString PeriodConditions(const PeriodFilter &filter, platform::db::BoundStatement &statement,
                         const QString &qualifier = {});

// The letters dated from `from` to `to` (both given), on the numeric date
// columns; for advertisements only those of 2014 up to the server's year.
QString LetterDateRange(const QString &table, const QDate &from, const QDate &to, int serverYear,
                        platform::db::BoundStatement &statement);

// The unassessed returns of a table (taxpayer number, THP, BLP, HRP, KE first;
// the tax eighth), joined with the register: never taxpayer 0 (nor, for
// advertisements, 150000); the caller adds its filters after it.
QString UnassessedSelection(const QString &table);
// The issued rows of a batch with the search's columns and NOSKP, in letter order.
platform::db::BoundStatement IssuedBatchRows(const QString &table, const QList<ReturnKey> &keys);
// The fixed order of the numbering: by location for advertisements, then by
// taxpayer, month, day and location.
QString UnassessedOrder(const QString &table);

// The issued letters of a table as the reprint search lists them (NOUSKP,
// THSKP, NOPOK, THP, BLP, HRP, KE first), joined with the register, never
// taxpayer 0, groundwater only the office-assessed rows.
QString ReprintSelection(const QString &table);
// The same for the maintenance search (the letter's dates and number first).
QString MaintenanceSelection(const QString &table);
// The groundwater letters for mail-merge.
QString MailMergeSelection();

// The rows of the letters of `keys` for a print: every column of the return
// row and of the register, NOUSKP as NOUSKP1 (and the account name NMREK when
// asked), one statement over every key, in the letters' order. `issuedOnly`
// leaves out rows without a letter number.
platform::db::BoundStatement LetterRows(const QString &table, const QList<ReturnKey> &keys, bool withAccountName,
                                        bool issuedOnly);

} // namespace assessments

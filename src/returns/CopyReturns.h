#pragma once

#include "platform/db/BoundStatement.h"
#include "returns/rules/ReturnTables.h"

#include <QDate>
#include <QList>
#include <QString>

namespace returns {

// Returns of one period copied into a later one as missing-return placeholders.
struct ReturnCopy {
    QString table;         // the return table
    QDate from, to;        // the periods copied from and into (their year and month)
    QList<qint64> numbers; // the taxpayers whose returns are copied, in list order
};

// What a copy did with one listed row: a placeholder written, or none because
// the target period holds a row of the taxpayer already, or because the period
// copied from holds none of the taxpayer any more.
enum class CopyResult { Copied, AlreadyThere, Gone };
struct CopiedRow {
    qint64 nopok;
    CopyResult result;
    bool operator==(const CopiedRow &) const = default;
};
// One per listed row, in list order.
using CopyOutcome = QList<CopiedRow>;

// Writes a placeholder into the target period for every taxpayer of the list
// that has a return in the period copied from and none (return, assessment or
// placeholder, of any day) in the target period, in one transaction, in list
// order; a taxpayer listed twice is copied once, and its second listing finds
// the placeholder of the first already there. The placeholder takes the return's
// taxpayer columns, account, rate and way of assessment and the dates of the
// target month: turnover from the 1st to the last day, return and received on
// the 1st, the deadline on the 10th of the target month itself, entered on day
// 0. The refusal shown to the clerk, empty when done: a target period that is
// not later than the period copied from. Another workstation copying the same
// taxpayers at once leaves one placeholder each. Throws DbError on a database
// fault; then nothing is written.
QString CopyReturnsForward(const ReturnCopy &copy, CopyOutcome *outcome);

// The placeholders of the period with their taxpayers' register rows, one per
// taxpayer, for the reminder letters: of the taxpayers listed, or of every
// taxpayer (taxpayer 0 never) when the list is empty.
platform::db::BoundStatement BuildReminderLetters(const ReturnTable &table, const QDate &period,
                                                  const QList<qint64> &numbers);

} // namespace returns

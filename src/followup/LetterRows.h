#pragma once

#include "platform/db/BoundStatement.h"
#include "services/ReturnEntry.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace platform::db {
class Query;
}

// The return rows the follow-up letters are written on, found and read as
// the letter windows and their operations need them.
namespace followup {

// Exactly one return row: its table and key (a monthly row has day 0, a row
// without location has location 0), and the kind of an advertisement row.
struct LetterKey {
    ReturnKey row;
    int location = 0; // KE
    QString kind;     // KDRE (advertisement rows)

    bool operator==(const LetterKey &) const = default;
};

// What a letter window's search gives: the taxpayer, the year and, where the
// window uses them, the month, the day and the location.
struct PeriodSearch {
    QString table;
    qint64 nopok = 0;
    int thp = 0;
    std::optional<int> blp, hrp, location;
    bool monthlyOnly = false;  // rows without a day only
    bool assessedOnly = false; // rows with an underpayment assessment (THKB) only
};

// Opens the rows of the search in `row`, ordered by day and location: the
// first is the one a window shows. Throws DbError.
void FindPeriodRows(platform::db::Query &row, const PeriodSearch &search);
// The key of the current row of a return table's dataset.
LetterKey KeyOfRow(const QString &table, const platform::db::Query &row);
// The condition that finds exactly the key's row; its values bound in `st`.
QString LetterKeyCondition(const LetterKey &key, platform::db::BoundStatement &st, const QString &qualifier = {});
// The key's row in `row`, its update table and key fields set; `lock` holds
// it until the transaction ends where the engine can. Empty when it is gone.
void OpenLetterRow(platform::db::Query &row, const LetterKey &key, bool lock);

// The account of a row's tax: the "tblrek" row of its PEND, PAD, PJK, AYT and
// JEN (columns under `prefix`), with the dotted code "rekening" and NMREK.
void OpenRowAccount(platform::db::Query &account, const platform::db::Query &row, const QString &prefix = {});

// The select of a letter's print: every column of the letter's table and of
// the taxpayer's register row, the account name NMREK and the names of the
// business's (bnmkec, bnmkel) and the owner's (pnmkec, pnmkel) district and
// village. `prefix` is the letter table's column prefix; add the conditions
// after " WHERE ".
QString LetterPrintSelect(const QString &table, const QString &prefix = {});

// Fills the main window's report rows and header and shows the template.
void PrintLetter(const platform::db::BoundStatement &rows, const platform::db::BoundStatement &header,
                 const QString &templateName);

} // namespace followup

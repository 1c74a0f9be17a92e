#pragma once

#include "services/ReturnEntry.h"

#include <QString>
#include <optional>

namespace platform::db {
struct BoundStatement;
class Query;
} // namespace platform::db

// The billboard rows of "sptre" as the guarantee and asset-rent windows find
// them, and the rows that belong to one: its rent row ("sptaset"), its
// guarantee order ("jabpd") and its rent order ("setbpd", AYT 23).
namespace bank {

// A billboard as the clerk names it: the taxpayer, the year and the location,
// and for an incidental or semi-permanent billboard the month and the day. A
// permanent billboard's row is yearly: its month and day are 0 (stored 0 or
// empty), so that a row of the same location that carries a month is never
// taken for it.
struct BillboardKey {
    qint64 nopok = 0;
    int thp = 0;
    int blp = 0;
    int hrp = 0;
    int ke = 0;
};

// The condition on NOPOK, THP, BLP, HRP and the location column (KE on the
// return tables, KEP on the orders) that finds the key's rows; an empty
// month, day or location compares as 0. `qualifier` names the table in front
// of each column ("t."), or nothing.
QString BillboardCondition(const BillboardKey &key, platform::db::BoundStatement &statement,
                           const QString &locationColumn = QStringLiteral("KE"), const QString &qualifier = {});

enum class RowFound { One, None, Several };

// Opens the billboard's row of "sptre" into the query (every column),
// `lock` holding it until the transaction ends where the engine can. The
// query's edits go to that one row by its full key (kind included). Several
// rows of other kinds at one key are reported, not chosen among.
RowFound OpenBillboardRow(platform::db::Query &row, const BillboardKey &key, bool lock = false);
// Opens the billboard's rent row of "sptaset" (edits by its key); empty when there is none.
void OpenRentRow(platform::db::Query &row, const BillboardKey &key, bool lock = false);
// The return key of the billboard's rent row.
ReturnKey RentKey(const BillboardKey &key);

// A guarantee order of the billboard exists in "jabpd".
bool GuaranteeOrderExists(const BillboardKey &key);
// A rent order of the billboard exists in "setbpd": any order of its taxpayer,
// year, month, day and location of the rent account's AYT 23.
bool RentOrderExists(const BillboardKey &key);

// The account a row names by PEND, PAD, PJK, AYT and JEN: its dotted code
// (URS.PEM. ... .SUB) and name; nothing when "tblrek" has none.
struct ShownAccount {
    QString code, name;
};
std::optional<ShownAccount> AccountOfRow(const platform::db::Query &row);

// The refusals the guarantee and rent windows share.
namespace refusal {
inline const QString NoBillboard = QStringLiteral("Referensi SPT belum terdaftar...!!!");
inline const QString SeveralBillboards =
    QStringLiteral("Ada lebih dari satu SPT Reklame dengan kunci ini, tidak dapat diproses...!!!");
inline const QString NotEditing = QStringLiteral("Data Sedang Tidak Dalam Posisi Edit/Insert...");
} // namespace refusal

} // namespace bank

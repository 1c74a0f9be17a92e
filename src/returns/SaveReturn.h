#pragma once

#include "returns/rules/ReturnRows.h"
#include "services/ReturnEntry.h"

#include <QString>
#include <QVariantMap>

namespace platform::db {
class Query;
}

namespace returns {

// The refusals of the return entry windows.
extern const QString ReturnExists;   // "SPT Sudah pernah Diinputkan...."
extern const QString ReturnLocked;   // "Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!"
extern const QString ReturnNotFound; // the row to change is no longer there

// A return row as the clerk gave it, of any described return table
// (returns/rules/ReturnTables.h): a monthly return, a groundwater or
// acquisition-duty return, an advertisement row.
struct ReturnSave {
    ReturnKey key;                    // table and key of the row (a monthly return has hrp 0)
    bool isNew = true;                // a new row, or a change of the stored one
    bool replacesPlaceholder = false; // a new return in the place of the period's missing-return placeholder
    QVariantMap values;               // the columns to write, by name (besides the key)
    QString accountName;              // the tax account named in the audit text
    bool audited = true;              // with its audit row (other advertisement media and asset rents keep none)
};

// Stores the row and its audit row in one transaction; the refusal shown to
// the clerk, empty when stored. The row is found by every part of its
// table's key (a day, a location, an advertisement kind), and a new row is
// written with them: the taxpayer, year and month always, the day, location
// and kind where the key gives one. A new row is refused with ReturnExists
// when its key is taken: found at the look-up, or stored by another
// workstation at the same moment. The look-up runs under the write lock (the
// embedded file's lock taken at the transaction's begin; on the server the
// row lock of an existing row); a row that another workstation inserts
// meanwhile on the server makes the table's key refuse the insert, which is
// undone through a savepoint, so the answer is a refusal and not a spoiled
// transaction. Only a new return that replaces a placeholder removes it, in
// the same transaction and only when the row is still a placeholder. A change
// is refused with ReturnLocked once the row is assessed or paid. The audit
// text is "Entri data Pendataan <account> TH:<THP> BL:<BLP> Berhasil, Nopok
// :<GOL.NOPOK.KEC.KEL>", "Input Data" or "Update Data". Throws DbError on a
// database fault.
//
// Inside a larger save (a Transaction already open on conn_record: a row with
// the rows that belong to it) it joins that transaction: stored, it commits
// with the larger save; refused, nothing of it stays, the transaction can
// still run statements, and the larger save cannot commit: it hands the
// refusal on and rolls back.
QString SaveReturn(const ReturnSave &save);

// The stored row of the key in the query (which is left open on it, its
// update table and key fields set, empty when there is none). `lock` holds
// the row until the transaction ends, where the engine can.
void OpenReturnRow(platform::db::Query &row, const ReturnKey &key, bool lock = false);
// Begins a new row of the save's key in `row` (opened on the key by
// OpenReturnRow with its lock): refused with ReturnExists when the key is
// taken, except by the missing-return placeholder that the save replaces,
// which gives way in this transaction; then appended with the key's columns
// (the taxpayer, year and month; the day, location and kind where the table
// has them and the key gives one). Empty when appended.
QString AppendNewReturn(platform::db::Query &row, const ReturnSave &save);
// Posts the new row appended in `row` with the key's columns. A row of the key
// that another workstation stored after the look-up makes the table's key
// refuse the insert: that statement is undone on its own (the transaction,
// and a larger save around it, stays usable) and the answer is ReturnExists.
// Empty when posted; any other failure is thrown.
QString PostNewReturn(platform::db::Query &row, const ReturnKey &key);
// The columns of the current row that tell its state.
ReturnRowSigns SignsOfRow(const platform::db::Query &row);

} // namespace returns

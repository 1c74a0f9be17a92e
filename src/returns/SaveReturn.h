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

// A monthly return as the clerk gave it.
struct ReturnSave {
    ReturnKey key;                    // table and key of the return (a monthly return has hrp 0)
    bool isNew = true;                // a new return, or a change of the stored one
    bool replacesPlaceholder = false; // a new return in the place of the period's missing-return placeholder
    QVariantMap values;               // the columns to write, by name
    QString accountName;              // the tax account named in the audit text
};

// Stores the return and its audit row in one transaction; the refusal shown
// to the clerk, empty when stored. A new return is refused with ReturnExists
// when the period already has a return: found at the save, or stored by
// another workstation at the same moment (the table's key refuses the second
// row). Only a new return that replaces a placeholder removes it, in the same
// transaction and only when the row is still a placeholder. A change is
// refused with ReturnLocked once the row is assessed or paid. The audit text
// is "Entri data Pendataan <account> TH:<THP> BL:<BLP> Berhasil, Nopok :<GOL.NOPOK.KEC.KEL>",
// "Input Data" or "Update Data". Throws DbError on a database fault.
QString SaveReturn(const ReturnSave &save);

// The stored row of the key in the query (which is left open on it, its
// update table and key fields set, empty when there is none). `lock` holds
// the row until the transaction ends, where the engine can.
void OpenReturnRow(platform::db::Query &row, const ReturnKey &key, bool lock = false);
// The columns of the current row that tell its state.
ReturnRowSigns SignsOfRow(const platform::db::Query &row);

} // namespace returns

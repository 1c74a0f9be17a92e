#pragma once

#include "returns/rules/ReturnTables.h"
#include "services/ReturnEntry.h"

#include <QString>

namespace returns {

// The refusal of the returns grid for a return that is assessed or paid.
extern const QString ReturnProcessed; // "Data Tidak Dapat Diubah...!!!"

// Deletes a return that is neither assessed nor paid, with the rows of other
// tables that belong to it, in one transaction: the refusal shown to the
// clerk, empty when deleted. One statement finds the row by the full key of
// its table and deletes it only while NOSKP and NOSSP are empty, so a return
// assessed or paid meanwhile on another workstation stays (ReturnProcessed),
// and one that is gone is told (ReturnNotFound). Exactly one row goes, or
// nothing. Throws DbError on a database fault.
QString DeleteReturn(const ReturnKey &key);
// The same with the description of the key's table given.
QString DeleteReturn(const ReturnTable &table, const ReturnKey &key);

// Deletes the key's row while it is a missing-return placeholder (a return
// not yet filed): true when one went. Throws DbError on a database fault.
bool DeletePlaceholder(const ReturnKey &key);

} // namespace returns

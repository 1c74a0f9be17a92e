#pragma once

#include "services/ReturnEntry.h"

#include <QString>

// The edit dispatcher: the one way a stored return goes back into the entry
// window of its tax ("Ubah Data" of the returns grid). The row is read afresh:
// one that is assessed or paid is refused with "Data Tidak Dapat Diubah...!!!"
// and no window opens. Otherwise the window of the return's tax kind (for an
// advertisement also of its rules year and kind) opens as the menu opens it,
// the other windows closing, and loads the row for editing; a window this
// program does not have yet is named in the refusal and nothing opens. A row
// that no entry window takes (an asset rent, an other-media advertisement under
// the 2016 rules) opens nothing and is not refused. The refusal to show the
// clerk, empty otherwise. Throws DbError on a database fault.
QString OpenReturnForEdit(const ReturnKey &key);

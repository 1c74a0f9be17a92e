#pragma once

#include "returns/SaveReturn.h"

namespace returns {

// Stores a missing-return reminder record in one transaction: the refusal
// shown to the clerk, empty when stored. A new record is refused with
// ReturnExists when the period already has a return (a placeholder it was to
// replace gives way to it); a change is made only while the stored row is
// still a placeholder: a return filed meanwhile is refused with ReturnExists,
// an assessed or paid one with ReturnLocked. A record of the same period that
// another workstation stores at the same moment is refused with ReturnExists
// as SaveReturn refuses it, also inside a larger save. No audit row is
// written. Throws DbError on a database fault.
QString SaveReminder(const ReturnSave &save);

} // namespace returns

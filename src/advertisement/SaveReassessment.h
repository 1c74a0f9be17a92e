#pragma once

#include "rules/Money.h"
#include "services/ReturnEntry.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace platform::db {
class Query;
}

namespace advertisement {

// The history a re-assessment of a billboard keeps beside its "sptre" row:
// the relief history ("refhistkeringanan", tax kind 4) or the supplementary
// assessments ("refhistskpdkhusus"). Either holds one row per billboard row,
// found by the row's key: taxpayer, year, month and day (0 for a permanent
// billboard) and location.
enum class BillboardHistory { Relief, Supplementary };

// "REFHISTKERINGANAN_<name>" or "REFHISTSKPDKHUSUS_<name>".
QString HistoryColumn(BillboardHistory history, const char *name);

// The history row of the billboard row's key, opened in `history` (empty when
// there is none), ready to be appended to or edited.
void OpenBillboardHistory(platform::db::Query &history, BillboardHistory table, const ReturnKey &key);

// The refusal when the history row changed since the billboard was loaded:
// another workstation saved the same billboard meanwhile.
extern const QString SavedElsewhere;

// A billboard row taxed again, with its history row, as the window gives it.
struct Reassessment {
    ReturnKey key;      // the row's key: KDRE "T" with month and day 0, or KDRE "I" with them
    bool isNew = false; // a billboard first recorded here
    BillboardHistory history = BillboardHistory::Relief;
    QVariantMap values;             // columns of the row (besides its key)
    QVariantMap historyValues;      // columns of the history row by their short names ("RPBARU")
    QVariantMap firstHistoryValues; // written only when the history row is made now ("RPLAMA" of a relief)
    bool historyExisted = false;    // the history row as the window loaded it: there or not,
    QString historyStamp;           // and its RPBARU as text
};

// Stores the row and its history row in one transaction; the refusal shown to
// the clerk, empty when stored. A new row is refused with ReturnExists when its
// key is taken, a change with ReturnNotFound when the row is gone and with
// ReturnLocked once it is paid (an assessed row may be taxed again); a history
// row that another workstation made or changed since the load is refused with
// SavedElsewhere. The history row takes the row's period, location, group,
// account and audit columns. No audit row is written. Throws DbError.
QString SaveReassessment(const Reassessment &r);

} // namespace advertisement

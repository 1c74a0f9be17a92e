#pragma once

#include "returns/rules/Relief.h"
#include "services/ReturnEntry.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace platform::db {
class Query;
}

namespace returns {

// The refusal of a relief whose history row another workstation stored first.
extern const QString ReliefSavedElsewhere;

// A relief decision on an entertainment return, as the clerk gave it.
struct EntertainmentRelief {
    ReturnKey key;        // the return in "spthi"
    int percent = 0;      // the tax waived, in whole per cent (PCRING)
    QDate decided;        // the decision's date; none when invalid
    QString registration; // its registration number (digits)
    QString letter;       // the number of its letter
    QVariantMap values;   // columns of the return changed in the window (the kind of entertainment)
};

// The relief of the return in the current row of `row` (the turnover, days
// and rate as stored).
ReliefAmounts ReliefOfRow(const platform::db::Query &row, int percent);

// The relief history of a return, opened in `history` (empty when the return
// was never relieved): one row per return, found by taxpayer, period and day.
void OpenReliefHistory(platform::db::Query &history, const ReturnKey &key);

// Relieves the return in one transaction: its tax computed again with the
// relief from the turnover it was filed with (monthly, or daily times the
// days), its late-return interest kept, and its relief history row written.
// The first relief of a return creates the history row with the tax and the
// interest before relief; a later one changes it. The refusal shown to the
// clerk, empty when stored: a return that is gone (ReturnNotFound) or paid
// (ReturnLocked; an assessed return that is unpaid may be relieved), or one
// whose tax cannot be computed. A second relief of the same return waits for
// the first one's transaction (the return's row lock), then changes the row
// the first one created; a history row stored by another workstation after
// the look-up is refused with ReliefSavedElsewhere, nothing stored. No audit
// row is written. Throws DbError on a database fault.
QString RelieveEntertainmentReturn(const EntertainmentRelief &relief);

} // namespace returns

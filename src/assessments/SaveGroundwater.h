#pragma once

#include "returns/SaveReturn.h"

#include <QDate>
#include <QList>
#include <QVariantMap>

#include <optional>

// The saves of the groundwater windows: the return with the taxpayer's
// settings ("tbair") and the return's tier rows ("tblairtanahdetil"), the
// reminder placeholder, and the relief with its history row. Each is one
// transaction: stored whole or not at all.
namespace assessments {

// The taxpayer's groundwater settings as the save writes them.
struct GroundwaterSettings {
    bool isNew = false; // the taxpayer had none when the return was opened
    QVariantMap values; // the columns of "tbair" to write (the class weights; all of them for a new row)
};

struct GroundwaterReturnSave {
    returns::ReturnSave row;                     // the "sptibt" row
    std::optional<GroundwaterSettings> settings; // nothing when they stay as stored
    QList<QVariantMap> tierRows;                 // the return's tier rows, replacing the stored ones
};

// Stores the return (returns::SaveReturn: the row, its audit row, the
// refusals of a taken key or a processed row), the taxpayer's settings and
// the tier rows of the month. A new settings row that another workstation
// stored meanwhile stays as that workstation stored it. The refusal shown to
// the clerk, empty when stored; throws DbError on a database fault.
QString SaveGroundwaterReturn(const GroundwaterReturnSave &save);

// Stores a missing-return placeholder (returns::SaveReminder: a new one, or a
// change of a stored placeholder, never of a real return) with its audit row
// "Entri Teguran SPTPD data Pendataan <account> TH:<THP> BL:<BLP> Berhasil,
// Nopok :<GOL.NOPOK.KEC.KEL>". No settings and no tier rows.
QString SaveGroundwaterReminder(const returns::ReturnSave &save);

// A relief decision on a groundwater return.
struct GroundwaterRelief {
    ReturnKey key;
    QVariantMap values;          // the return's columns recomputed with the relief
    QList<QVariantMap> tierRows; // its tier rows
    int percent = 0;             // PCRING
    QDate decided;               // the decision's date; none when invalid
    QString registration, letter;
};

// Relieves a stored groundwater return that is neither assessed nor paid:
// the return row, its tier rows and its relief history row (created by the
// first relief with the tax and the interest from before it, changed by a
// later one), found by taxpayer, period and day within the groundwater kind.
// No audit row. A return that is gone gives ReturnNotFound, a processed one
// ReturnLocked.
QString RelieveGroundwaterReturn(const GroundwaterRelief &relief);

// The relief history row of a groundwater return, opened in `history`.
void OpenGroundwaterReliefHistory(platform::db::Query &history, const ReturnKey &key);

} // namespace assessments

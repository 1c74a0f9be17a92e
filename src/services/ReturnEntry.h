#pragma once

#include <QObject>
#include <QString>

#include <optional>

// One stored return row: its return table and its key. Which parts find a
// row of a table is that table's description (returns/rules/ReturnTables.h);
// a part the table does not have stays at its default.
struct ReturnKey {
    QString table;         // "sptht", "sptrm", ...
    qint64 nopok = 0;      // taxpayer number
    int thp = 0;           // tax year, two digits (2024 is 24)
    int blp = 0;           // tax month; 0 for a yearly row (a permanent billboard), stored 0 or empty
    int hrp = 0;           // day of a one-day return; 0 for a monthly return (stored empty)
    std::optional<int> ke; // location number, where the table has one
    QString kdre;          // advertisement kind ("T", "I", ...), where the table has one; empty elsewhere

    bool operator==(const ReturnKey &) const = default;
};

// An entry window that can be asked to load one stored return for editing:
// the return search's "Ubah Data" and the administrator's corrections reopen
// a return in the entry window of its tax this way. A window offers it by
// inheriting it and naming it in Q_INTERFACES(ReturnEntry); a caller finds it
// with qobject_cast<ReturnEntry *>(window).
class ReturnEntry {
public:
    virtual ~ReturnEntry() = default;
    // Loads the row for editing, as if the clerk had reopened it: the refusal
    // to show the clerk, empty when it is loaded. A processed row (assessed or
    // paid) is refused with "Data Tidak Dapat Diubah, Karena Sudah dalam
    // Proses Selanjutnya...!!!" and nothing is loaded; so is a row that is not
    // there or not of the window's table. The window shows no box itself.
    virtual QString loadReturnForEdit(const ReturnKey &key) = 0;
};

#define ReturnEntry_iid "tavelka.services.ReturnEntry"
Q_DECLARE_INTERFACE(ReturnEntry, ReturnEntry_iid)

// Opens the entry window of a registered class as the menu would (the other
// windows close) and asks it to load the return: the refusal to show the
// clerk, empty when loaded. The window stays open after a refusal, with
// nothing loaded.
QString OpenReturnEntryForEdit(const QString &className, const ReturnKey &key);

#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The return tables as every window and operation on return rows sees them
// (the return search and its grid, reopening, deleting, saving, the copy into
// a later month): each table's tax kind, the parts of the key that find one
// of its rows, and the rows of other tables that belong to a return row and
// go with it when it is deleted. A table's key is the key its unique index
// holds (schema/), so rows that differ in any part of it, a day, a location
// or an advertisement kind, are told apart everywhere.
namespace returns {

// A part of a return row's key and the column that holds it: the taxpayer
// (NOPOK), the period's year (THP), month (BLP) and day (HRP, a monthly return
// keeps none: compared as 0), the location (KE, none compared as 0) and the
// advertisement kind (KDRE, none compared as empty).
enum class KeyPart { Taxpayer, Year, Month, Day, Location, Kind };

// Rows of another table that belong to a return row: that table and, for each
// of its key columns, the part of the return's key it holds.
struct DependentRows {
    QString table;
    QList<QPair<QString, KeyPart>> key;
};

struct ReturnTable {
    QString table;                   // "sptht"
    QString ayt;                     // its tax kind
    QList<KeyPart> key;              // what finds one row of the table
    QList<DependentRows> dependents; // deleted with the row
    // Rows without a month exist (a permanent billboard's yearly row, BLP 0
    // or empty): the month is compared with empty as 0.
    bool monthMayBeEmpty = false;

    bool hasKeyPart(KeyPart part) const { return key.contains(part); }
};

// Every described table: the five monthly self-assessed taxes, groundwater,
// acquisition duty, advertisement and asset rents. A room that builds
// another return table adds its line, with the key of its unique index.
const QList<ReturnTable> &ReturnTables();
// The description of a table, or of the table of a tax kind; nullptr when none.
const ReturnTable *ReturnTableNamed(const QString &table);
const ReturnTable *ReturnTableOfKind(const QString &ayt);

// The column that holds a part of the key.
QString KeyColumn(KeyPart part);

} // namespace returns

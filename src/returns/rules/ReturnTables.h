#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The return tables as the return search, the returns grid and the copy into
// a later month see them: each table's tax kind, the parts of the key that
// find one of its rows, and the rows of other tables that belong to a return
// row and go with it when it is deleted.
namespace returns {

// A part of a return row's key and the column that holds it: the taxpayer
// (NOPOK), the period's year (THP), month (BLP) and day (HRP, a monthly return
// keeps none: compared as 0) and the location (KE, none compared as 0).
enum class KeyPart { Taxpayer, Year, Month, Day, Location };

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
};

// Every described table. The groundwater, acquisition-duty and advertisement
// tables join when their returns are built.
const QList<ReturnTable> &ReturnTables();
// The description of a table, or of the table of a tax kind; nullptr when none.
const ReturnTable *ReturnTableNamed(const QString &table);
const ReturnTable *ReturnTableOfKind(const QString &ayt);

// The column that holds a part of the key.
QString KeyColumn(KeyPart part);

} // namespace returns

#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

namespace collection {

// A list of amounts per month of the tax period: one grouped statement that
// sums the rows of a return table (or of a table of the same keys) per key,
// with twelve conditional sums on the month, the total and the count of the
// rows counted, and joins each group once to its taxpayer in the register;
// the groups filtered and ordered outside. Grouping the table alone reads
// its rows in the order of its index on the kind, year and taxpayer. The
// arrears and receivables lists name their columns "tungakan_januari" to
// "tungakan_desember", "jumlah_tunggakan" and "jumlah_skpd"; the control
// books "januari" to "desember", "jumlah_pembayaran" and "jumlah_skpd".
struct MonthPivot {
    QString table;                               // the return table
    QString monthPrefix;                         // before each lower-case month name
    QStringList monthNames;                      // instead of the prefixed names (twelve)
    QString totalName, countName;                // an empty name leaves its column out
    QString counted;                             // the condition of a counted row
    QString amount;                              // the amount a counted row adds
    QString monthAmount;                         // what a row adds to its month (empty: the amount when counted)
    QString monthColumn = QStringLiteral("BLP"); // the table's column of the month
    QStringList keys;                            // the table's columns grouped by (NOPOK among them)
    QStringList columns;                         // the leading columns: "g.<key>" or a column of "wpr"
    QString joins;                               // joined to the table (their values bound by the caller)
    QString where;                               // the conditions of the table's rows (values bound by the caller)
    QString registerWhere;                       // the conditions on the register's row (empty: none)
    QList<QPair<QString, QString>> extraColumns; // further aggregates of the rows: expression and name
    QString keep;                                // the condition on a group, after WHERE outside (empty: every group)
    QString orderBy;                             // after ORDER BY outside
};

// The statement; its values are those the caller bound into its parts.
QString MonthPivotSql(const MonthPivot &pivot);

} // namespace collection

#pragma once

#include <QString>
#include <QStringList>

namespace collection {

// A list of amounts per month of the tax period: one grouped statement over
// the register joined with a return table, with twelve conditional sums on
// the month of the tax period (BLP), the total and the count of the rows
// counted, the groups filtered and ordered outside. The arrears and
// receivables lists name their columns "tungakan_januari" to
// "tungakan_desember", "jumlah_tunggakan" and "jumlah_skpd"; the control
// books "januari" to "desember", "jumlah_pembayaran" and "jumlah_skpd".
struct MonthPivot {
    QString table;                // the return table
    QString monthPrefix;          // before each lower-case month name
    QStringList monthNames;       // instead of the prefixed names (twelve)
    QString totalName, countName; // an empty name leaves its column out
    QString counted;              // the condition of a counted row
    QString amount;               // the amount a counted row adds
    QString monthAmount;          // what a row adds to its month's column (empty: the amount when counted)
    QString monthColumn = QStringLiteral("BLP"); // the table's column of the month
    QString joins;                               // joined after the table (their values bound by the caller)
    QStringList extraColumns;                    // selected after the count (aggregates)
    QStringList groupColumns;                    // selected and grouped by, in this order
    QString where;   // the conditions of the rows, after WHERE (their values bound by the caller)
    QString keep;    // the condition on a group, after WHERE outside (empty: every group)
    QString orderBy; // after ORDER BY outside
};

// The statement; its values are those the caller bound into `where`.
QString MonthPivotSql(const MonthPivot &pivot);

} // namespace collection

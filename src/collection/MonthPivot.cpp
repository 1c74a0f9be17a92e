/*
 * Assembles the month pivot statement as text from a MonthPivot: an inner grouped select over the
 * quoted table, wrapped to join each group once to the register, then wrapped again as "grouped"
 * so that keep and orderBy can use the result's column names. It only joins the fragments it is
 * given; any values are placeholders the caller bound into them.
 */
#include "collection/MonthPivot.h"

#include "collection/rules/PanelRules.h"

namespace collection {

QString MonthPivotSql(const MonthPivot &p)
{
    const QString t = QLatin1Char('"') + p.table + QLatin1Char('"');
    QStringList inner, keys, names;
    for (const QString &key : p.keys) {
        keys << t + QLatin1Char('.') + key;
        // Each key is both selected under its own name and grouped by, which gives g.NOPOK for the
        // join and g.<key> for the leading columns.
        inner << QStringLiteral("%1.%2 AS %2").arg(t, key);
    }
    // With no monthNames, MonthColumns builds the twelve names from the prefix.
    const QStringList months = p.monthNames.isEmpty() ? MonthColumns(p.monthPrefix) : p.monthNames;
    const QString counted = QStringLiteral("CASE WHEN (%1) THEN %2 ELSE 0 END").arg(p.counted, p.amount);
    // Without monthAmount, each month sums the same counted amount as the total, so the twelve
    // months add up to it.
    const QString inMonth = p.monthAmount.isEmpty() ? counted : p.monthAmount;
    for (int month = 1; month <= 12; ++month) {
        // Month m only sums rows whose monthColumn equals m, e.g. m = 3 sums the rows with BLP = 3
        // into the third name.
        inner << QStringLiteral("SUM(CASE WHEN %1.%2 = %3 THEN %4 ELSE 0 END) AS %5")
                     .arg(t, p.monthColumn)
                     .arg(month)
                     .arg(inMonth, months.at(month - 1));
        names << months.at(month - 1);
    }
    if (!p.totalName.isEmpty()) {
        inner << QStringLiteral("SUM(%1) AS %2").arg(counted, p.totalName);
        names << p.totalName;
    }
    if (!p.countName.isEmpty()) {
        inner << QStringLiteral("SUM(CASE WHEN (%1) THEN 1 ELSE 0 END) AS %2").arg(p.counted, p.countName);
        names << p.countName;
    }
    for (const auto &[expression, name] : p.extraColumns) {
        inner << expression + QStringLiteral(" AS ") + name;
        names << name;
    }
    QStringList outer = p.columns;
    for (const QString &name : names)
        outer << QStringLiteral("g.") + name;
    // The outer "grouped" wrapper lets keep refer to an aggregate's name, such as
    // jumlah_tunggakan, directly.
    QString sql = QStringLiteral("SELECT * FROM (SELECT %1 FROM (SELECT %2 FROM %3%4 WHERE %5 GROUP BY %6) g INNER "
                                 "JOIN \"wpr\" ON \"wpr\".NOPOK = g.NOPOK%7) grouped")
                      .arg(outer.join(QStringLiteral(", ")), inner.join(QStringLiteral(", ")), t, p.joins, p.where,
                           keys.join(QStringLiteral(", ")),
                           p.registerWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + p.registerWhere);
    if (!p.keep.isEmpty())
        sql += QStringLiteral(" WHERE ") + p.keep;
    if (!p.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + p.orderBy;
    return sql;
}

} // namespace collection

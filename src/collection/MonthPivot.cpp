#include "collection/MonthPivot.h"

#include "collection/rules/PanelRules.h"

namespace collection {

QString MonthPivotSql(const MonthPivot &p)
{
    const QString t = QLatin1Char('"') + p.table + QLatin1Char('"');
    QStringList select = p.groupColumns;
    const QStringList months = p.monthNames.isEmpty() ? MonthColumns(p.monthPrefix) : p.monthNames;
    const QString counted = QStringLiteral("CASE WHEN (%1) THEN %2 ELSE 0 END").arg(p.counted, p.amount);
    const QString inMonth = p.monthAmount.isEmpty() ? counted : p.monthAmount;
    for (int month = 1; month <= 12; ++month)
        select << QStringLiteral("SUM(CASE WHEN %1.%2 = %3 THEN %4 ELSE 0 END) AS %5")
                      .arg(t, p.monthColumn)
                      .arg(month)
                      .arg(inMonth, months.at(month - 1));
    if (!p.totalName.isEmpty())
        select << QStringLiteral("SUM(%1) AS %2").arg(counted, p.totalName);
    if (!p.countName.isEmpty())
        select << QStringLiteral("SUM(CASE WHEN (%1) THEN 1 ELSE 0 END) AS %2").arg(p.counted, p.countName);
    select << p.extraColumns;
    QString sql =
        QStringLiteral("SELECT * FROM (SELECT %1 FROM \"wpr\" INNER JOIN %2 ON %2.NOPOK = \"wpr\".NOPOK%3 "
                       "WHERE %4 GROUP BY %5) grouped")
            .arg(select.join(QStringLiteral(", ")), t, p.joins, p.where, p.groupColumns.join(QStringLiteral(", ")));
    if (!p.keep.isEmpty())
        sql += QStringLiteral(" WHERE ") + p.keep;
    if (!p.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + p.orderBy;
    return sql;
}

} // namespace collection

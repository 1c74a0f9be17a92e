#include "collection/MonthPivot.h"

#include "collection/rules/PanelRules.h"

namespace collection {

QString MonthPivotSql(const MonthPivot &p)
{
    const QString t = QLatin1Char('"') + p.table + QLatin1Char('"');
    QStringList select = p.groupColumns;
    const QStringList months = MonthColumns(p.monthPrefix);
    for (int month = 1; month <= 12; ++month)
        select << QStringLiteral("SUM(CASE WHEN (%1) AND %2.BLP = %3 THEN %4 ELSE 0 END) AS %5")
                      .arg(p.counted, t)
                      .arg(month)
                      .arg(p.amount, months.at(month - 1));
    select << QStringLiteral("SUM(CASE WHEN (%1) THEN %2 ELSE 0 END) AS %3").arg(p.counted, p.amount, p.totalName)
           << QStringLiteral("SUM(CASE WHEN (%1) THEN 1 ELSE 0 END) AS %2").arg(p.counted, p.countName);
    QString sql = QStringLiteral("SELECT * FROM (SELECT %1 FROM \"wpr\" INNER JOIN %2 ON %2.NOPOK = \"wpr\".NOPOK "
                                 "WHERE %3 GROUP BY %4) grouped")
                      .arg(select.join(QStringLiteral(", ")), t, p.where, p.groupColumns.join(QStringLiteral(", ")));
    if (!p.keep.isEmpty())
        sql += QStringLiteral(" WHERE ") + p.keep;
    if (!p.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + p.orderBy;
    return sql;
}

} // namespace collection

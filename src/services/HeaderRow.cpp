#include "services/HeaderRow.h"

platform::db::BoundStatement HeaderRow(const QStringList &fields, const QVariantList &values, const QString &from)
{
    QVector<ValueColumn> columns;
    for (const QString &field : fields)
        columns.append({field, QStringLiteral("TEXT")});
    return ValueRows(columns, {values}, from);
}

platform::db::BoundStatement ValueRows(const QVector<ValueColumn> &columns, const QVector<QVariantList> &rows,
                                       const QString &from)
{
    // TEXT has no length on either engine: a value of any length arrives
    // whole (a cast to VARCHAR(n) would cut it to n characters on the server).
    platform::db::BoundStatement st;
    auto select = [&](const QVariantList &row) {
        QStringList items;
        for (qsizetype c = 0; c < columns.size(); ++c)
            items << QStringLiteral("CAST(%1 AS %2) AS %3").arg(st.add(row.value(c)), columns[c].type, columns[c].name);
        return QStringLiteral("SELECT %1 FROM \"%2\"").arg(items.join(QStringLiteral(", ")), from);
    };
    if (rows.isEmpty()) {
        st.sql = select(QVariantList()) + QStringLiteral(" WHERE 1 = 0");
        return st;
    }
    QStringList selects;
    for (const QVariantList &row : rows)
        selects << select(row);
    st.sql = selects.join(QStringLiteral(" UNION ALL "));
    return st;
}

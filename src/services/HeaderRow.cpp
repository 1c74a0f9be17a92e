#include "services/HeaderRow.h"

platform::db::BoundStatement HeaderRow(const QStringList &fields, const QVariantList &values, const QString &from)
{
    QStringList select;
    for (qsizetype i = 0; i < fields.size(); ++i)
        select << QStringLiteral("CAST(:p%1 AS VARCHAR(200)) AS %2").arg(i).arg(fields[i]);
    return platform::db::BoundStatement(
        QStringLiteral("SELECT %1 FROM \"%2\"").arg(select.join(QStringLiteral(", ")), from), values);
}

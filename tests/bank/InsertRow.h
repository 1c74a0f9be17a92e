#pragma once

#include "platform/db/BoundStatement.h"

#include <QStringList>
#include <QVariantMap>

namespace testsupport {

// Inserts one row of the columns given into the table (on conn_record), as
// another writer or an office's earlier program left it.
inline void insertRow(const QString &table, const QVariantMap &row)
{
    QStringList placeholders;
    for (int i = 0; i < row.size(); ++i)
        placeholders << QStringLiteral(":p%1").arg(i);
    platform::db::BoundStatement(
        QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
            .arg(table, row.keys().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        row.values())
        .exec();
}

} // namespace testsupport

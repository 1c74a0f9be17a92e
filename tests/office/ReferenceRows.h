#pragma once

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

// What the reference tests read back and write.
namespace testsupport {

// Every row of a table as "value|value|...", sorted: two lists are equal
// when the table holds the same rows.
inline QStringList tableRows(const char *table)
{
    platform::db::Query q;
    q.setSql(QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromLatin1(table)));
    q.open();
    QStringList result;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (const QString &field : q.fieldNames())
            cells << platform::db::displayText(q.valueAt(r, field));
        result << cells.join(QLatin1Char('|'));
    }
    result.sort();
    return result;
}

inline int rowCount(const char *table)
{
    return platform::db::BoundStatement(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table)))
        .scalar()
        .toInt();
}

inline void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text);
}

} // namespace testsupport

/*
 * Builds the engine-specific SQL fragments that Dialect declares, choosing SQLite's form when the
 * engine is Sqlite and the server's form for every other engine.
 */
#include "Dialect.h"

namespace platform::db {

QString Dialect::serverNowSql(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("SELECT datetime('now', 'localtime') AS \"SYSDATE\"")
                                    : QStringLiteral("SELECT LOCALTIMESTAMP(0) AS \"SYSDATE\"");
}

QString Dialect::limit(Engine, int rows) { return QStringLiteral(" LIMIT %1").arg(rows); }

QString Dialect::castToInteger(Engine engine, const QString &expression)
{
    return engine == Engine::Sqlite ? QStringLiteral("CAST(%1 AS INTEGER)").arg(expression)
                                    : QStringLiteral("CAST(%1 AS BIGINT)").arg(expression);
}

QString Dialect::forUpdate(Engine engine)
{
    // SQLite has no row locks, so the suffix is empty there and the statement text stays valid.
    return engine == Engine::Sqlite ? QString() : QStringLiteral(" FOR UPDATE");
}

QString Dialect::beginWrite(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

} // namespace platform::db

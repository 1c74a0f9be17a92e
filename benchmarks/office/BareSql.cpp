/*
 * Runs single SQL statements on a connection opened from a program folder's conf.ini, and counts
 * and keeps the rows each select returns. run and runNamed bind values, execute, then pass the
 * query to read, which throws on failure and replaces the kept rows. begin, commit, insert and
 * audit are fixed statements built on run, and the engine is looked up again from conf.ini
 * whenever it is needed.
 */
#include "office/BareSql.h"

#include "office/Measure.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "services/Settings.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace bench {

namespace {
// conf.ini is reread on each call, so onServer, begin and serverNowSql follow the file as it
// stands at that moment.
platform::db::ConnectionParams paramsOf(const QString &folder)
{
    const QString app = QDir(folder).absolutePath() + QLatin1Char('/');
    const ConnectionSettings s = loadConnectionSettings(app + QStringLiteral("conf.ini"));
    return connectionParams(s, resolveDataPath(app, s.path));
}
} // namespace

BareSql::BareSql(const QString &folder) : m_folder(folder), m_name(QStringLiteral("bench_bare"))
{
    platform::db::openDatabase(m_name, paramsOf(folder));
}

BareSql::~BareSql() { platform::db::closeDatabase(m_name); }

// The false argument returns the already opened connection without opening it again.
QSqlDatabase BareSql::database() const { return QSqlDatabase::database(m_name, false); }

bool BareSql::onServer() const { return paramsOf(m_folder).engine() == platform::db::Engine::Postgres; }

int BareSql::run(const QString &sql, const QVariantList &values) const
{
    QSqlQuery q(database());
    // Forward-only lets the driver skip caching rows, since read walks the result once.
    q.setForwardOnly(true);
    bool ok = false;
    // Without values the text is executed directly, with no prepare step.
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        // Binding stops if prepare failed, and ok then stays false so exec is skipped.
        for (int i = 0; ok && i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ok = ok && q.exec();
    }
    return read(q, ok, sql);
}

int BareSql::runNamed(const QString &sql, const QVector<QPair<QString, QVariant>> &values) const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (const auto &[name, value] : values)
        q.bindValue(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
    ok = ok && q.exec();
    return read(q, ok, sql);
}

// A failure throws Failed with the driver's error and at most the first 120 characters of the
// statement.
int BareSql::read(QSqlQuery &q, bool ok, const QString &sql) const
{
    if (!ok)
        throw Failed(QStringLiteral("bare SQL: %1 (%2)").arg(q.lastError().text(), sql.left(120)));
    // The rows read are kept until the next statement, as anything that
    // shows them must keep them.
    m_rows.clear();
    // A non-select leaves the rows empty, so run returns 0 for an INSERT whatever it changed.
    if (q.isSelect()) {
        const int columns = q.record().count();
        while (q.next()) {
            QVector<QVariant> row(columns);
            for (int c = 0; c < columns; ++c)
                row[c] = q.value(c);
            m_rows.append(std::move(row));
        }
    }
    return int(m_rows.size());
}

void BareSql::begin() const
{
    // The embedded engine takes the write lock at the start, as the program does.
    run(onServer() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

void BareSql::commit() const { run(QStringLiteral("COMMIT")); }

// For example, table "t" with row (a,1),(b,2) gives INSERT INTO "t" (a,b) VALUES (?,?) with 1 and
// 2 bound in order. The table is quoted, but the columns go in unquoted.
void BareSql::insert(const QString &table, const QVector<QPair<QString, QVariant>> &row) const
{
    QStringList columns, places;
    QVariantList values;
    for (const auto &[field, value] : row) {
        columns << field;
        places << QStringLiteral("?");
        values << value;
    }
    run(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
        values);
}

void BareSql::audit(const QString &kind) const
{
    run(QStringLiteral("INSERT INTO \"tblhistoriproses\" (\"tblhistoriproses_keterangan\", "
                       "\"tblhistoriproses_tglentry\", \"tblhistoriproses_pengguna\", "
                       "\"tblhistoriproses_jenisproses\") VALUES (?, CURRENT_TIMESTAMP, ?, ?)"),
        {QStringLiteral("bench"), QStringLiteral("Administrator"), kind});
}

QString BareSql::serverNowSql() const
{
    return platform::db::Dialect::serverNowSql(onServer() ? platform::db::Engine::Postgres
                                                          : platform::db::Engine::Sqlite);
}

// Static and separate from any instance, it uses the Qt name the caller gives.
void BareSql::connectOnce(const QString &folder, const QString &qtName)
{
    platform::db::openDatabase(qtName, paramsOf(folder));
    platform::db::closeDatabase(qtName);
}

} // namespace bench

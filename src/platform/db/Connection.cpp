#include "Connection.h"

#include "DbError.h"
#include "Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <memory>

namespace platform::db {

namespace {
std::map<QString, std::unique_ptr<Connection>> &registry()
{
    static std::map<QString, std::unique_ptr<Connection>> connections;
    return connections;
}
Connection::ParamsProvider &defaultProvider()
{
    static Connection::ParamsProvider provider;
    return provider;
}
} // namespace

QString ConnectionParams::hostName() const
{
    const QString h = host.trimmed();
    const qsizetype colon = h.lastIndexOf(QLatin1Char(':'));
    return colon > 0 ? h.left(colon) : h;
}

int ConnectionParams::port() const
{
    const QString h = host.trimmed();
    const qsizetype colon = h.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        const int p = h.mid(colon + 1).toInt(&ok);
        if (ok && p > 0)
            return p;
    }
    return 5432;
}

QSqlDatabase openDatabase(const QString &qtName, const ConnectionParams &params)
{
    closeDatabase(qtName);
    const bool sqlite = params.engine() == Engine::Sqlite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), qtName);
    if (!db.isValid())
        throw DbError(QStringLiteral("Driver database %1 tidak tersedia.")
                          .arg(sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL")));
    if (sqlite) {
        if (params.sqliteFile.isEmpty())
            throw DbError(QStringLiteral("Berkas database belum ditentukan."));
        QDir().mkpath(QFileInfo(params.sqliteFile).absolutePath());
        db.setDatabaseName(params.sqliteFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        db.setHostName(params.hostName());
        db.setPort(params.port());
        db.setDatabaseName(params.database);
        db.setUserName(params.user);
        db.setPassword(params.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    if (!db.open()) {
        const QString message = db.lastError().text();
        db = QSqlDatabase();
        closeDatabase(qtName);
        throw DbError(message.isEmpty() ? QStringLiteral("Koneksi ke database gagal.") : message);
    }
    QSqlQuery q(db);
    if (sqlite) {
        // Same answers as the server: LIKE is case-sensitive there.
        q.exec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    } else {
        q.exec(QStringLiteral("SET datestyle = 'ISO, YMD'"));
    }
    return db;
}

void closeDatabase(const QString &qtName)
{
    if (!QSqlDatabase::contains(qtName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(qtName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(qtName);
}

Connection &Connection::byName(const QString &name)
{
    auto &reg = registry();
    auto it = reg.find(name);
    if (it == reg.end())
        it = reg.emplace(name, std::unique_ptr<Connection>(new Connection(name))).first;
    return *it->second;
}

void Connection::closeAll()
{
    for (auto &[name, conn] : registry())
        conn->disconnect();
    registry().clear();
}

void Connection::setDefaultParamsProvider(ParamsProvider provider) { defaultProvider() = std::move(provider); }

void Connection::setParams(const ConnectionParams &params)
{
    m_params = params;
    m_hasParams = true;
}

void Connection::connect()
{
    if (!m_hasParams && defaultProvider())
        setParams(defaultProvider()());
    QSqlDatabase db = openDatabase(m_name, m_params);
    m_txDepth = 0;
    m_rollbackOnly = false;
    try {
        Schema::ensureInstalled(db);
    } catch (...) {
        disconnect();
        throw;
    }
}

void Connection::disconnect()
{
    closeDatabase(m_name);
    m_txDepth = 0;
    m_rollbackOnly = false;
}

bool Connection::isConnected() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::ensureConnected()
{
    if (!isConnected())
        connect();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

} // namespace platform::db

#include "Connection.h"

#include "DbError.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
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

namespace {

// SQLite's primary result codes of a file that cannot be used.
enum SqliteCode {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoErr = 10,
    SqliteCantOpen = 14
};

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool canWrite(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

bool canCreateIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tavelka-XXXXXX"));
    return probe.open();
}

// Why the embedded file cannot be opened or written, as found on the disk now.
QString unusableFile(const QString &file)
{
    const QFileInfo info(file);
    const QString name = QDir::toNativeSeparators(info.absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!info.dir().exists())
        return QStringLiteral("Berkas database %1 tidak ditemukan: folder %2 tidak ada.").arg(name, folder);
    if (info.exists() && !canWrite(file))
        return QStringLiteral("Berkas database %1 tidak dapat ditulis: berkas hanya-baca atau tanpa izin tulis.")
            .arg(name);
    // The database also writes its journal files beside itself.
    if (!canCreateIn(info.absolutePath()))
        return QStringLiteral("Berkas database %1 tidak dapat dipakai: folder %2 tidak dapat ditulis.")
            .arg(name, folder);
    if (!info.exists())
        return QStringLiteral("Berkas database %1 tidak ditemukan.").arg(name);
    return QStringLiteral("Berkas database %1 tidak dapat dibuka atau ditulis.").arg(name);
}

// Of a file that failed to open, any failure is the file's; of a statement,
// only the codes that name the file (the driver reports a trigger's or a
// key's refusal as a connection error too).
QString fileFault(const QString &file, const QSqlError &error, bool opening)
{
    switch (sqliteCode(error)) {
    case SqliteBusy:
    case SqliteLocked:
        return QStringLiteral("Berkas database %1 sedang dikunci oleh workstation atau program lain. "
                              "Tunggu sebentar, lalu coba lagi.")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteIoErr:
    case SqliteCantOpen:
        return unusableFile(file);
    default:
        return opening && error.type() == QSqlError::ConnectionError ? unusableFile(file) : QString();
    }
}

// A statement that failed because the server ended the session or cannot be
// reached any more (SQLSTATE class 08, an administrator's or a crash's shutdown).
bool connectionLost(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    if (state.startsWith(QStringLiteral("08")) || state.startsWith(QStringLiteral("57P0")))
        return true;
    const QString text = error.text();
    for (const char *sign :
         {"server closed the connection", "no connection to the server", "terminating connection",
          "could not send data to server", "could not receive data from server", "connection to server was lost"})
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    return false;
}

QString lostSession(const ConnectionParams &params)
{
    return QStringLiteral("Koneksi ke server database %1 terputus; pekerjaan yang sedang berjalan tidak tersimpan. "
                          "Coba lagi.")
        .arg(params.hostName());
}

QString serverFault(const ConnectionParams &params, const QSqlError &error)
{
    const QString host = params.hostName();
    if (error.type() != QSqlError::ConnectionError)
        return connectionLost(error) ? lostSession(params) : QString();
    const QString text = error.text();
    if (text.contains(QLatin1String("Connection refused"), Qt::CaseInsensitive))
        return QStringLiteral("Server database %1 menolak koneksi pada port %2: tidak ada layanan database yang "
                              "berjalan di sana.")
            .arg(host)
            .arg(params.port());
    // The server answered, and refused: wrong database, user or password, or it does not serve now.
    if (text.contains(QLatin1String("FATAL")))
        return QStringLiteral("Server database %1 menolak koneksi ke database \"%2\" sebagai user \"%3\".")
            .arg(host, params.database, params.user);
    return QStringLiteral("Server database %1 (port %2) tidak dapat dihubungi: periksa alamat server dan jaringan.")
        .arg(host)
        .arg(params.port());
}

// The engine's settings of a freshly opened connection; the first failure, if any.
QSqlError prepareSession(QSqlDatabase &db, Engine engine)
{
    QSqlQuery q(db);
    const QStringList statements =
        engine == Engine::Sqlite
            ? QStringList{
                  // Same answers as the server: LIKE is case-sensitive there.
                  QStringLiteral("PRAGMA case_sensitive_like = ON"),
                  QStringLiteral("PRAGMA journal_mode = WAL"),
                  QStringLiteral("PRAGMA synchronous = NORMAL"),
              }
            : QStringList{QStringLiteral("SET datestyle = 'ISO, YMD'")};
    for (const QString &statement : statements)
        if (!q.exec(statement))
            return q.lastError();
    return {};
}

} // namespace

DbError describeFailure(const ConnectionParams &params, const QSqlError &error, const QString &sql, bool opening)
{
    const QString driverText = error.text().trimmed();
    const QString message =
        params.engine() == Engine::Sqlite ? fileFault(params.sqliteFile, error, opening) : serverFault(params, error);
    if (!message.isEmpty())
        return DbError(message, sql, driverText);
    return DbError(driverText.isEmpty() ? QStringLiteral("Koneksi ke database gagal.") : driverText, sql);
}

QSqlDatabase openDatabase(const QString &qtName, const ConnectionParams &params)
{
    closeDatabase(qtName);
    const bool sqlite = params.engine() == Engine::Sqlite;
    if (sqlite) {
        if (params.sqliteFile.isEmpty())
            throw DbError(QStringLiteral("Berkas database belum ditentukan."));
        // A file the system lets us only read would open read-only without
        // complaint and fail at the first save.
        QFile file(params.sqliteFile);
        if (file.exists() && !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            throw DbError(unusableFile(params.sqliteFile), {}, file.errorString());
        // A folder that cannot be made is reported by the open below.
        QDir().mkpath(QFileInfo(params.sqliteFile).absolutePath());
    }
    QSqlError failed;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), qtName);
        if (!db.isValid())
            throw DbError(QStringLiteral("Driver database %1 tidak tersedia.")
                              .arg(sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL")));
        if (sqlite) {
            db.setDatabaseName(params.sqliteFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(params.busyTimeoutMs));
        } else {
            db.setHostName(params.hostName());
            db.setPort(params.port());
            db.setDatabaseName(params.database);
            db.setUserName(params.user);
            db.setPassword(params.password);
            db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        }
        failed = db.open() ? prepareSession(db, params.engine()) : db.lastError();
        if (!failed.isValid())
            return db;
    }
    closeDatabase(qtName);
    throw describeFailure(params, failed, {}, true);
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
    if (isConnected())
        return;
    // The driver closed a connection whose server went away. Within a
    // transaction a new session would store the rest of it without the start.
    if (m_txDepth > 0)
        throw DbError(lostSession(m_params));
    connect();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

DbError Connection::failure(const QSqlError &error, const QString &sql) const
{
    return describeFailure(m_params, error, sql);
}

bool Connection::reconnectIfLost()
{
    if (m_txDepth > 0)
        return false;
    // The driver closes a connection whose server went away; an open one is
    // asked whether it still reaches its server.
    if (isConnected()) {
        QSqlQuery probe(database());
        if (probe.exec(QStringLiteral("SELECT 1")))
            return false;
    }
    disconnect();
    connect();
    return true;
}

} // namespace platform::db

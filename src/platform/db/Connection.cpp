#include "Connection.h"

#include "DbError.h"
#include "Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTcpSocket>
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

QString ConnectionParams::where() const
{
    if (engine() == Engine::Sqlite)
        return QDir::toNativeSeparators(QFileInfo(sqliteFile).absoluteFilePath());
    return QStringLiteral("%1 di server %2:%3").arg(database, hostName()).arg(port());
}

namespace {

// SQLite's primary result codes of a file that cannot be used.
enum SqliteCode {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoErr = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26
};

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// The database file, its write-ahead log and its shared-memory index are
// judged by their permissions alone, never opened outside SQLite: on POSIX
// systems closing any descriptor of a file drops every lock the process holds
// on it, so a file opened and closed beside a connection would let another
// program believe it is alone, checkpoint, and delete the log under us.
bool mayWrite(const QString &file)
{
    const QFileInfo info(file);
    return !info.exists() || info.isWritable();
}

bool canCreateIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tavelka-XXXXXX"));
    return probe.open();
}

QString nativeName(const QString &file) { return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()); }

QString diskFull(const QString &file)
{
    return QStringLiteral("Berkas database %1 tidak dapat ditulis: disk penuh. Kosongkan ruang pada disk, lalu coba "
                          "lagi.")
        .arg(nativeName(file));
}

QString notADatabase(const QString &file)
{
    return QStringLiteral("Berkas %1 bukan database yang dapat dipakai: berkas rusak atau bukan berkas database.")
        .arg(nativeName(file));
}

// Why the embedded file cannot be opened or written, as found on the disk now.
QString unusableFile(const QString &file)
{
    const QFileInfo info(file);
    const QString name = nativeName(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QFileInfo folderInfo(info.absolutePath());
    if (!folderInfo.isDir())
        return QStringLiteral("Berkas database %1 tidak ditemukan: folder %2 tidak ada.").arg(name, folder);
    if (!folderInfo.isReadable() || !folderInfo.isExecutable())
        return QStringLiteral("Berkas database %1 tidak dapat dipakai: folder %2 tidak dapat dibaca.")
            .arg(name, folder);
    for (const QString &part : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
        if (!mayWrite(part))
            return QStringLiteral("Berkas database %1 tidak dapat ditulis: berkas hanya-baca atau tanpa izin tulis.")
                .arg(nativeName(part));
    // The database also writes its journal files beside itself.
    if (!canCreateIn(info.absolutePath()))
        return QStringLiteral("Berkas database %1 tidak dapat dipakai: folder %2 tidak dapat ditulis.")
            .arg(name, folder);
    if (QStorageInfo(info.absolutePath()).bytesAvailable() == 0)
        return diskFull(file);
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
            .arg(nativeName(file));
    case SqliteFull:
        return diskFull(file);
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return notADatabase(file);
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteIoErr:
    case SqliteCantOpen:
        return unusableFile(file);
    default:
        return opening && error.type() == QSqlError::ConnectionError ? unusableFile(file) : QString();
    }
}

// Before the embedded file is opened: its folder must be there (only the
// program's default folder is made), readable, and the file and its journal
// files writable where they exist. A file the system lets us only read would
// open read-only without complaint and fail at the first save.
QString refusedBeforeOpening(const ConnectionParams &params)
{
    const QString folder = QFileInfo(params.sqliteFile).absolutePath();
    if (params.makeFolder)
        QDir().mkpath(folder); // a folder that cannot be made is reported below
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isReadable() || !folderInfo.isExecutable())
        return unusableFile(params.sqliteFile);
    for (const QString &part :
         {params.sqliteFile, params.sqliteFile + QStringLiteral("-wal"), params.sqliteFile + QStringLiteral("-shm")})
        if (!mayWrite(part))
            return unusableFile(params.sqliteFile);
    return {};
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

// The client library gives up an attempt that has had no answer for this long.
constexpr int ConnectTimeoutSeconds = 5;

// What the server's address did with an attempt to connect that failed.
enum class ServerAnswer {
    RefusedPort,    // nothing listens on the port
    None,           // no answer: a host that cannot be found or reached, or a service that stays silent
    RefusedSession, // the database server answered, and refused the database, user or password
};

// Told by what no language of the desktop changes: the texts of the client
// library and of the C library's system errors follow the desktop's locale
// ("Koneksi ditolak" under an Indonesian one); the time the attempt took and
// the answer a socket of our own gets from the port do not.
ServerAnswer answerOfServer(const ConnectionParams &params, qint64 attemptMs)
{
    // The client library counts its timeout in whole seconds of the clock, so
    // it may give up to a second early.
    if (attemptMs >= (ConnectTimeoutSeconds - 1) * 1000 || params.port() > 65535)
        return ServerAnswer::None;
    QTcpSocket probe;
    probe.connectToHost(params.hostName(), quint16(params.port()));
    if (probe.waitForConnected(3000)) {
        probe.abort();
        // The port takes connections and the attempt ended before its time
        // was up: the server ended it.
        return ServerAnswer::RefusedSession;
    }
    return probe.error() == QAbstractSocket::ConnectionRefusedError ? ServerAnswer::RefusedPort : ServerAnswer::None;
}

QString unreachedServer(const ConnectionParams &params, ServerAnswer answer)
{
    const QString host = params.hostName();
    switch (answer) {
    case ServerAnswer::RefusedPort:
        return QStringLiteral("Server database %1 menolak koneksi pada port %2: tidak ada layanan database yang "
                              "berjalan di sana.")
            .arg(host)
            .arg(params.port());
    case ServerAnswer::RefusedSession:
        return QStringLiteral("Server database %1 menolak koneksi ke database \"%2\" sebagai user \"%3\".")
            .arg(host, params.database, params.user);
    case ServerAnswer::None:
        break;
    }
    return QStringLiteral("Server database %1 (port %2) tidak dapat dihubungi: periksa alamat server dan jaringan.")
        .arg(host)
        .arg(params.port());
}

// A failed statement on the server: a lost session is worded, any other keeps
// the driver's text. (A failed attempt to connect is judged where it is made.)
QString serverFault(const ConnectionParams &params, const QSqlError &error)
{
    if (error.type() == QSqlError::ConnectionError)
        return unreachedServer(params, ServerAnswer::None);
    return connectionLost(error) ? lostSession(params) : QString();
}

// The failure as the clerk reads it: our message with the driver's text as
// its detail, or without one the driver's text.
DbError worded(const QString &message, const QSqlError &error, const QString &sql)
{
    const QString driverText = error.text().trimmed();
    if (!message.isEmpty())
        return DbError(message, sql, driverText);
    return DbError(driverText.isEmpty() ? QStringLiteral("Koneksi ke database gagal.") : driverText, sql);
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
    return worded(params.engine() == Engine::Sqlite ? fileFault(params.sqliteFile, error, opening)
                                                    : serverFault(params, error),
                  error, sql);
}

QSqlDatabase openDatabase(const QString &qtName, const ConnectionParams &params)
{
    closeDatabase(qtName);
    const bool sqlite = params.engine() == Engine::Sqlite;
    if (sqlite) {
        if (params.sqliteFile.isEmpty())
            throw DbError(QStringLiteral("Berkas database belum ditentukan."));
        if (const QString refusal = refusedBeforeOpening(params); !refusal.isEmpty())
            throw DbError(refusal);
    }
    QSqlError failed;
    bool opened = false;
    qint64 attemptMs = 0;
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
            db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds));
        }
        QElapsedTimer attempt;
        attempt.start();
        opened = db.open();
        attemptMs = attempt.elapsed();
        failed = opened ? prepareSession(db, params.engine()) : db.lastError();
        if (!failed.isValid())
            return db;
    }
    closeDatabase(qtName);
    if (!sqlite && !opened)
        throw worded(unreachedServer(params, answerOfServer(params, attemptMs)), failed, {});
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
        Schema::ensureInstalled(db, m_params);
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

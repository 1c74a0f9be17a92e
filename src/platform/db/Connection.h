#pragma once

#include "DbError.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

namespace platform::db {

enum class Engine { Sqlite, Postgres };

// What a connection needs to reach its database. With no host the embedded
// SQLite file `sqliteFile` is used; with a host, PostgreSQL on that host
// (port 5432 unless the host carries ":port").
struct ConnectionParams {
    QString host;
    QString database;
    QString user;
    QString password;
    QString sqliteFile;
    // How long a statement on the embedded file waits for another
    // workstation's write to end before it fails, in milliseconds.
    int busyTimeoutMs = 10000;
    // Whether the embedded file's folder is made when it is missing: only the
    // program's default folder is. A missing folder that the settings name (a
    // share not mounted) is reported, never replaced by a new empty database.
    bool makeFolder = false;

    Engine engine() const { return host.trimmed().isEmpty() ? Engine::Sqlite : Engine::Postgres; }
    QString hostName() const;
    int port() const;
    // Which database these values reach, as a clerk reads it: the embedded
    // file, or the database and its server.
    QString where() const;
    bool operator==(const ConnectionParams &) const = default;
};

// One named database connection of the program ("ZConnection1", "conn_record").
// A dataset opened while its connection is closed connects it with the values it
// holds; a connection that was never given values asks the default provider
// (the shell installs one that reads the settings file).
class Connection {
public:
    static constexpr const char *Login = "ZConnection1";
    static constexpr const char *Record = "conn_record";

    // The named connection; created on first use.
    static Connection &byName(const QString &name);
    static Connection &login() { return byName(QString::fromLatin1(Login)); }
    static Connection &record() { return byName(QString::fromLatin1(Record)); }
    // Closes and forgets every named connection (tests, program end).
    static void closeAll();

    using ParamsProvider = std::function<ConnectionParams()>;
    static void setDefaultParamsProvider(ParamsProvider provider);

    const QString &name() const { return m_name; }
    void setParams(const ConnectionParams &params);
    const ConnectionParams &params() const { return m_params; }
    bool hasParams() const { return m_hasParams; }

    // Connects with the held values; throws DbError with the driver's message.
    // Installs the schema into an empty database.
    void connect();
    void disconnect();
    bool isConnected() const;
    // Connects when not connected (the lazy connect of a dataset); within a
    // transaction whose connection was lost it throws DbError instead.
    void ensureConnected();

    Engine engine() const { return m_params.engine(); }
    QSqlDatabase database() const;

    // A failed statement of this connection as the DbError the clerk reads
    // (describeFailure below).
    DbError failure(const QSqlError &error, const QString &sql = {}) const;

    // Runs the attempt (a statement that throws DbError on failure). When it
    // fails because the server connection was lost (the server restarted or
    // ended this session) and no transaction is open, connects again and runs
    // it once more. Inside a transaction it never does: the transaction's
    // earlier writes went with the old session, and a retry would store only
    // the rest.
    template <class Attempt> auto retryIfLost(Attempt attempt) -> decltype(attempt())
    {
        ensureConnected(); // a connect that fails is not tried twice
        try {
            return attempt();
        } catch (const DbError &) {
            if (!reconnectIfLost())
                throw;
        }
        return attempt();
    }
    // After a failed statement of a connected connection: true when the
    // connection was lost and has been opened again (never inside a
    // transaction). A server still unreachable throws the connect's DbError.
    bool reconnectIfLost();

    // Transaction nesting; used by Transaction only.
    int transactionDepth() const { return m_txDepth; }

private:
    friend class Transaction;
    explicit Connection(const QString &name) : m_name(name) {}
    QString m_name;
    ConnectionParams m_params;
    bool m_hasParams = false;
    int m_txDepth = 0;
    bool m_rollbackOnly = false;
};

// Opens a QSqlDatabase under the given Qt connection name with the engine's
// per-connection settings; throws DbError (describeFailure). An embedded file
// must be writable: a file the system lets us only read is refused here (by
// its permissions: the file is never opened outside SQLite), not at the first
// save. A missing file in an existing folder becomes a new database. A server
// that cannot be reached is told apart (a refused port, a refused login, no
// answer) by the attempt's time and a socket's answer from the port, never by
// the client library's text, which follows the desktop's language. Used by
// Connection and by the throwaway connection of the settings window's test.
QSqlDatabase openDatabase(const QString &qtName, const ConnectionParams &params);
void closeDatabase(const QString &qtName);

// A failure of opening or of a statement as the clerk reads it. An embedded
// file that is missing, unwritable, locked, on a full disk, damaged or not a
// database at all, a server that refuses or cannot be reached and a server
// connection that was lost get an Indonesian message naming the file or the
// host, with the driver's text as the detail. Any other
// failure (a refused value, a wrong statement) keeps the driver's text as the
// message.
DbError describeFailure(const ConnectionParams &params, const QSqlError &error, const QString &sql = {},
                        bool opening = false);

} // namespace platform::db

/*
 * Implements the shared test fixtures. A responder records every message box and answers questions
 * from a queue. SetUp builds a temporary program folder with the shipped templates and, when a
 * PostgreSQL server is named, creates a fresh database recorded in conf.ini. TearDown closes
 * connections, lets deferred deletions run, drops that database and resets the shell state.
 * MainWindowTest adds the main window and data module and deletes them before the database goes.
 */
#include "Fixtures.h"

#include "app/UformUtama.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "services/IniFile.h"
#include "services/Settings.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace testsupport {

using platform::ui::MessageKind;

MessageScript::MessageScript()
{
    // Every box is recorded, and boxes that are not questions get true. A question takes the next
    // scripted answer. A question with no scripted answer fails the test and gets false. The
    // earlier responder is kept so the destructor can restore it.
    m_previous = platform::ui::Messages::setResponder([this](MessageKind kind, const QString &text) {
        m_shown.append({kind, text});
        if (kind != MessageKind::Question)
            return true;
        if (m_answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        return m_answers.takeFirst();
    });
}

MessageScript::~MessageScript() { platform::ui::Messages::setResponder(m_previous); }

void MessageScript::answer(std::initializer_list<bool> answers)
{
    for (bool a : answers)
        m_answers.append(a);
}

QStringList MessageScript::texts() const
{
    QStringList t;
    for (const auto &m : m_shown)
        t << m.text;
    return t;
}

QStringList MessageScript::questions() const
{
    QStringList t;
    for (const auto &m : m_shown)
        if (m.kind == MessageKind::Question)
            t << m.text;
    return t;
}

void processEvents()
{
    // Three rounds let deletions posted while events are processed, and events queued by those
    // deletions, still run before returning.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

namespace {
QString pgServer() { return qEnvironmentVariable("TAVELKA_TEST_PG"); }

void pgAdmin(const QString &sql)
{
    const QString server = pgServer();
    const QString name = QStringLiteral("tavelka_test_admin");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // Splits at the last colon, so "db:5432" gives host "db" and port 5432.
        const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
        db.setHostName(server.left(colon));
        db.setPort(server.mid(colon + 1).toInt());
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(QStringLiteral("postgres"));
        if (!db.open()) {
            ADD_FAILURE() << "test server: " << db.lastError().text().toStdString();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

void DbTest::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    ShellState &state = shellState();
    // Resets the process-wide shell state so nothing from an earlier test leaks in.
    state = ShellState{};
    state.AppPath = appPath();
    state.DataPath = resolveDataPath(state.AppPath, QString());
    QDir().mkpath(state.DataPath + QStringLiteral("template"));
    // The templates the program ships, as a new installation has them.
    const QDir shipped(QStringLiteral(TAVELKA_SOURCE_DIR "/DataAplikasi/template"));
    for (const QString &file : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(file), state.DataPath + QStringLiteral("template/") + file);

    if (!pgServer().isEmpty()) {
        // Process id plus a per-process counter keeps names distinct across tests and across
        // parallel test processes on one server, e.g. tavelka_t_4242_3.
        static std::atomic<int> counter{0};
        m_pgDatabase = QStringLiteral("tavelka_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        pgAdmin(QStringLiteral("CREATE DATABASE %1").arg(m_pgDatabase));
        m_settings = {pgServer(), m_pgDatabase, QStringLiteral("postgres"), QString()};
        ConnectionSettings s{m_settings.host, m_settings.database, m_settings.user, m_settings.password, QString()};
        // A non-empty result is an error text, which stops the test here.
        ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    }
    InstallSettingsConnectionProvider();
}

void DbTest::TearDown()
{
    // Connections close before the drop, and FORCE ends any server session still attached.
    platform::db::Connection::closeAll();
    platform::db::ServerClock::unpin();
    processEvents();
    if (!m_pgDatabase.isEmpty())
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
    shellState() = ShellState{};
}

QString DbTest::appPath() const { return m_dir->path() + QLatin1Char('/'); }
QString DbTest::confIni() const { return appPath() + QStringLiteral("conf.ini"); }

void DbTest::connectBoth()
{
    // Clears the login connection's parameters and reloads them from conf.ini. Both connections
    // then get the same parameters and connect, login first.
    platform::db::Connection::login().setParams({});
    const ConnectionSettings s = loadConnectionSettings(confIni());
    const auto params = connectionParams(s, resolveDataPath(appPath(), s.path));
    platform::db::Connection::login().setParams(params);
    platform::db::Connection::record().setParams(params);
    platform::db::Connection::login().connect();
    platform::db::Connection::record().connect();
}

int DbTest::exec(const QString &sql, const QVariantList &values)
{
    return platform::db::BoundStatement(sql, values).exec();
}

QVariant DbTest::scalar(const QString &sql, const QVariantList &values)
{
    return platform::db::BoundStatement(sql, values).scalar();
}

int DbTest::serverSessions(int expected)
{
    int n = 0;
    QElapsedTimer clock;
    clock.start();
    // Polls without sleeping and returns the last count even on timeout, so the caller compares it
    // with expected.
    do {
        n = scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()")).toInt();
    } while (n != expected && clock.elapsed() < 5000);
    return n;
}

bool DbTest::logWrittenBack()
{
    platform::db::Query checkpoint;
    checkpoint.setSql(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    checkpoint.open();
    // The checkpoint row's second and third columns are the log's frame count and the frames
    // checkpointed. They are equal only when every page was written back.
    return checkpoint.valueAt(0, 1) == checkpoint.valueAt(0, 2);
}

QStringList DbTest::rowsAsText(const QString &sql, const QVariantList &values)
{
    platform::db::Query q;
    platform::db::BoundStatement(sql, values).applyTo(q);
    q.open();
    QStringList rows;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldNames().size(); ++c)
            cells << platform::db::displayText(q.valueAt(r, c));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void DbTest::failWritesTo(const QString &table, const QString &operation)
{
    // Deriving the name from table and operation, e.g. fail_tabkec_insert, lets
    // stopFailingWritesTo rebuild it from the same arguments.
    const QString name = QStringLiteral("fail_") + table + QLatin1Char('_') + operation.toLower();
    if (onPostgres()) {
        // PostgreSQL needs a trigger function that raises the error plus a row trigger that calls
        // it. SQLite raises inside the trigger body itself.
        exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "RAISE EXCEPTION 'injected failure on %2'; END $$")
                 .arg(name, table));
        exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON \"%3\" FOR EACH ROW EXECUTE FUNCTION %1()")
                 .arg(name, operation, table));
    } else {
        exec(QStringLiteral(
                 "CREATE TRIGGER %1 BEFORE %2 ON \"%3\" BEGIN SELECT RAISE(ABORT, 'injected failure on %3'); END")
                 .arg(name, operation, table));
    }
}

void DbTest::stopFailingWritesTo(const QString &table, const QString &operation)
{
    const QString name = QStringLiteral("fail_") + table + QLatin1Char('_') + operation.toLower();
    if (onPostgres()) {
        // The trigger goes before its function, since the function cannot be dropped while a
        // trigger still uses it.
        exec(QStringLiteral("DROP TRIGGER %1 ON \"%2\"").arg(name, table));
        exec(QStringLiteral("DROP FUNCTION %1()").arg(name));
    } else {
        exec(QStringLiteral("DROP TRIGGER %1").arg(name));
    }
}

void MainWindowTest::SetUp()
{
    DbTest::SetUp();
    main = new Tformutama;
    main->show();
    dataModule = new Tdm;
}

void MainWindowTest::TearDown()
{
    // The window and data module, with their deferred deletions, go before the database fixture
    // closes connections and drops the database.
    delete dataModule;
    delete main;
    processEvents();
    DbTest::TearDown();
}

} // namespace testsupport

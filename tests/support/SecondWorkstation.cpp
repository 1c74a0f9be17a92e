/*
 * Runs this same test executable a second time as another workstation on the same database, so
 * tests can make two saves of one key overlap. A global gtest environment checks TAVELKA_PEER at
 * start-up. When it is set, the process either runs one Peer save that holds its transaction open
 * and then reports, or runs a Session that answers "save" and "quit" lines from stdin; in both
 * cases it exits without running tests. On the parent side, PeerProcess and its subclasses start
 * the child with those variables and read its stdout line by line, matching fixed prefixes.
 * saveNewKey does the check and the insert inside RunOperation, and it turns a key clash found
 * afterwards into the same refusal the check gives.
 */
#include "support/SecondWorkstation.h"

#include "app/ReferenceCommand.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "services/Operation.h"
#include "services/Settings.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <string>

using platform::db::BoundStatement;
using platform::db::Connection;
using platform::db::DbError;

namespace secondworkstation {

namespace {
// The child prints lines starting with these prefixes, and the parent's waitForLine matches on
// them, so both sides share the same strings.
constexpr const char *Holding = "PEER holding";
constexpr const char *Result = "PEER result: ";
constexpr const char *Connected = "PEER connected";
constexpr const char *Answer = "PEER answer: ";
constexpr const char *Ended = "PEER ended";

bool keyTaken(qint64 key)
{
    return BoundStatement(QStringLiteral("SELECT 1 FROM \"tmpkunci\" WHERE KUNCI = :p0"), {key}).exists();
}

// A function-local static is used so that jobs registered during the static initialisation of
// other files find the map already constructed.
std::map<QString, Job> &jobs()
{
    static std::map<QString, Job> table;
    return table;
}

void say(const QByteArray &line)
{
    // Each line is flushed at once because the parent reads through a pipe and waits for whole
    // lines.
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The second workstation's whole run, in the process started by Peer.
int runPeer()
{
    const QString appPath = qEnvironmentVariable("TAVELKA_PEER_APP");
    const ConnectionSettings settings = loadConnectionSettings(appPath + QStringLiteral("conf.ini"));
    Connection::record().setParams(connectionParams(settings, resolveDataPath(appPath, settings.path)));
    // An unset variable gives 0, so the job then holds its open transaction for no time at all.
    const int holdMs = qEnvironmentVariableIntValue("TAVELKA_PEER_HOLD_MS");
    QString result;
    try {
        const auto job = jobs().find(qEnvironmentVariable("TAVELKA_PEER_JOB"));
        // An empty or unknown job name falls back to saveNewKey.
        const Job save = job != jobs().end() ? job->second : saveNewKey;
        result = save(qEnvironmentVariable("TAVELKA_PEER_KEY").toLongLong(), qEnvironmentVariable("TAVELKA_PEER_NAME"),
                      [holdMs] {
                          say(Holding);
                          QThread::msleep(holdMs);
                      });
        // An empty return means the key was stored; it is reported as "stored" so the parent can
        // tell it apart from a missing line.
        if (result.isEmpty())
            result = QStringLiteral("stored");
    } catch (const DbError &e) {
        // A database fault becomes the reported result, so the parent always receives exactly one
        // Result line.
        result = e.message();
    }
    say(Result + result.toUtf8());
    // The connections are closed here because the caller ends the process with _Exit, which runs
    // no destructors.
    Connection::closeAll();
    return 0;
}

// A workstation that stays, in the process started by Session: one line in,
// one answer out.
int runSession()
{
    shellState().AppPath = qEnvironmentVariable("TAVELKA_PEER_APP");
    InstallSettingsConnectionProvider();
    try {
        // As the program starts and then logs in.
        PrepareEmbeddedDatabase();
        ConnectDatabase();
        say(Connected);
    } catch (const DbError &e) {
        // A failed start or login is reported with the Answer prefix, which Session::connected()
        // looks for after Connected fails to appear.
        say(Answer + e.message().toUtf8());
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        // Example: "save 42 alpha" splits into save, 42 and alpha; any line of another shape is
        // skipped with no answer, including a name that contains spaces.
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        if (words.value(0) == QLatin1String("quit"))
            break;
        if (words.value(0) != QLatin1String("save") || words.size() != 3)
            continue;
        QString result;
        try {
            result = saveNewKey(words[1].toLongLong(), words[2]);
            if (result.isEmpty())
                result = QStringLiteral("stored");
        } catch (const DbError &e) {
            result = e.message();
        }
        say(Answer + result.toUtf8());
    }
    Connection::closeAll();
    // Ended is printed only after the connections are closed, so Session::quit can tell that the
    // shutdown ran.
    say(Ended);
    return 0;
}

// Started with TAVELKA_PEER set, this program is another workstation and
// runs no test: "1" for a Peer, "session" for a Session.
class PeerMode : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString mode = qEnvironmentVariable("TAVELKA_PEER");
        if (mode.isEmpty())
            return;
        // Any non-empty value other than "session" runs a Peer.
        const int code = mode == QLatin1String("session") ? runSession() : runPeer();
        std::fflush(stdout);
        // _Exit ends the process before any test runs and skips static destructors; stdout is
        // flushed first because _Exit does not flush it.
        std::_Exit(code);
    }
};
// Registering during static initialisation makes gtest call SetUp from RUN_ALL_TESTS, before the
// first test.
[[maybe_unused]] ::testing::Environment *const peerMode = ::testing::AddGlobalTestEnvironment(new PeerMode);
} // namespace

bool registerJob(const QString &jobName, Job job)
{
    jobs()[jobName] = std::move(job);
    // The bool return lets a test file register a job in the initialiser of a static variable.
    return true;
}

QString RunHeld(const std::function<QString()> &operation, const std::function<void()> &beforeCommit)
{
    return RunOperation([&] {
        // A refusal returns before beforeCommit runs, so nothing is held open for a refused
        // operation.
        if (const QString refusal = operation(); !refusal.isEmpty())
            return refusal;
        beforeCommit();
        return QString();
    });
}

void createKeyTable()
{
    BoundStatement(QStringLiteral("CREATE TABLE \"tmpkunci\" (KUNCI INTEGER PRIMARY KEY, NAMA VARCHAR(20))")).exec();
}

QString saveNewKey(qint64 key, const QString &name, const std::function<void()> &beforeCommit)
{
    const QString clash = QStringLiteral("Nopok sudah pernah digunakan...!!");
    try {
        return RunOperation([&] {
            // The check runs in the same transaction as the insert; two workstations can both pass
            // it, and the primary key then refuses the later insert.
            if (keyTaken(key))
                return clash;
            BoundStatement(QStringLiteral("INSERT INTO \"tmpkunci\" (KUNCI, NAMA) VALUES (:p0, :p1)"), {key, name})
                .exec();
            if (beforeCommit)
                beforeCommit();
            return QString();
        });
    } catch (const DbError &) {
        // If the key is present after the fault, another workstation stored it in between, so the
        // DbError becomes the same refusal as the check; any other fault is rethrown.
        if (keyTaken(key))
            return clash;
        throw;
    }
}

PeerProcess::PeerProcess(const QString &appPath, const QString &mode, const QProcessEnvironment &extra)
{
    // The child starts from the system environment, and the values in extra override it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVELKA_PEER"), mode);
    env.insert(QStringLiteral("TAVELKA_PEER_APP"), appPath);
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    m_process.setProcessEnvironment(env);
    // stderr is forwarded to the parent's stderr, so stdout carries only the protocol lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same executable; PeerMode takes over in the child before any test runs.
    m_process.start(QCoreApplication::applicationFilePath(), {});
}

PeerProcess::~PeerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel(); // a session ends when its input does
        // The child gets 30 s to end on its own before it is killed.
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }
}

bool PeerProcess::waitForLine(const QByteArray &prefix, QByteArray *rest)
{
    // One deadline covers the whole wait, not each individual read.
    const QDeadlineTimer deadline(30000);
    for (;;) {
        m_output += m_process.readAllStandardOutput();
        // Only whole lines count.
        qsizetype start = 0;
        // Only complete lines are scanned; with a buffer of "PEER holding\nPEER res", only the
        // first line is checked and the fragment waits for its newline.
        for (qsizetype end = m_output.indexOf('\n'); end >= 0; end = m_output.indexOf('\n', start)) {
            const QByteArray line = m_output.mid(start, end - start);
            start = end + 1;
            if (line.startsWith(prefix)) {
                if (rest)
                    *rest = line.mid(prefix.size());
                // The matched line and every line before it are dropped; when nothing matches, the
                // buffer stays intact and is scanned from the start on the next round.
                m_output.remove(0, start);
                return true;
            }
        }
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            // Once the child has ended or time has run out, any output still buffered is read
            // before the wait gives up.
            if (m_process.bytesAvailable() > 0)
                continue;
            return false;
        }
        // Each wait is capped at 100 ms so that the deadline and the process state are checked
        // again often.
        m_process.waitForReadyRead(100);
    }
}

namespace {
QProcessEnvironment peerJob(qint64 key, const QString &name, int holdMs, const QString &jobName)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TAVELKA_PEER_JOB"), jobName);
    env.insert(QStringLiteral("TAVELKA_PEER_KEY"), QString::number(key));
    env.insert(QStringLiteral("TAVELKA_PEER_NAME"), name);
    env.insert(QStringLiteral("TAVELKA_PEER_HOLD_MS"), QString::number(holdMs));
    return env;
}
} // namespace

Peer::Peer(const QString &appPath, qint64 key, const QString &name, int holdMs, const QString &jobName)
    : PeerProcess(appPath, QStringLiteral("1"), peerJob(key, name, holdMs, jobName))
{}

bool Peer::waitUntilHolding() { return waitForLine(Holding, nullptr); }

QString Peer::result()
{
    QByteArray text;
    if (!waitForLine(Result, &text))
        return QStringLiteral("(no result) ") + QString::fromUtf8(m_output);
    return QString::fromUtf8(text);
}

Session::Session(const QString &appPath) : PeerProcess(appPath, QStringLiteral("session"), {}) {}

QString Session::connected()
{
    QByteArray text;
    // A failed start prints an Answer line instead of Connected; the failed search for Connected
    // leaves that line in m_output, where the next wait finds it.
    if (waitForLine(Connected, nullptr))
        return QStringLiteral("connected");
    if (waitForLine(Answer, &text))
        return QString::fromUtf8(text);
    return QStringLiteral("(no answer) ") + QString::fromUtf8(m_output);
}

QString Session::save(qint64 key, const QString &name)
{
    // The name is sent as one word because the session splits each line on spaces.
    m_process.write(QStringLiteral("save %1 %2\n").arg(key).arg(name).toUtf8());
    QByteArray text;
    if (!waitForLine(Answer, &text))
        return QStringLiteral("(no answer) ") + QString::fromUtf8(m_output);
    return QString::fromUtf8(text);
}

bool Session::quit()
{
    m_process.write("quit\n");
    const bool ended = waitForLine(Ended, nullptr);
    // Returns true only when Ended arrived and the child finished within 30 s with a normal exit
    // and code 0.
    return m_process.waitForFinished(30000) && ended && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

void Session::kill()
{
    // Input is not closed first, so the child gets no chance to close its connections.
    m_process.kill();
    m_process.waitForFinished(30000);
}

} // namespace secondworkstation

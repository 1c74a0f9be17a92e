#include "support/SecondWorkstation.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "services/Operation.h"
#include "services/Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>

using platform::db::BoundStatement;
using platform::db::Connection;
using platform::db::DbError;

namespace secondworkstation {

namespace {
constexpr const char *Holding = "PEER holding";
constexpr const char *Result = "PEER result: ";

bool keyTaken(qint64 key)
{
    return BoundStatement(QStringLiteral("SELECT 1 FROM \"tmpkunci\" WHERE KUNCI = :p0"), {key}).exists();
}

std::map<QString, Job> &jobs()
{
    static std::map<QString, Job> table;
    return table;
}

void say(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The second workstation's whole run, in the process started by Peer.
int runPeer()
{
    const QString appPath = qEnvironmentVariable("TAVELKA_PEER_APP");
    const ConnectionSettings settings = loadConnectionSettings(appPath + QStringLiteral("conf.ini"));
    Connection::record().setParams(connectionParams(settings, resolveDataPath(appPath, settings.path)));
    const int holdMs = qEnvironmentVariableIntValue("TAVELKA_PEER_HOLD_MS");
    QString result;
    try {
        const auto job = jobs().find(qEnvironmentVariable("TAVELKA_PEER_JOB"));
        const Job save = job != jobs().end() ? job->second : saveNewKey;
        result = save(qEnvironmentVariable("TAVELKA_PEER_KEY").toLongLong(), qEnvironmentVariable("TAVELKA_PEER_NAME"),
                      [holdMs] {
                          say(Holding);
                          QThread::msleep(holdMs);
                      });
        if (result.isEmpty())
            result = QStringLiteral("stored");
    } catch (const DbError &e) {
        result = e.message();
    }
    say(Result + result.toUtf8());
    Connection::closeAll();
    return 0;
}

// Started with TAVELKA_PEER set, this program is the second workstation and
// runs no test.
class PeerMode : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TAVELKA_PEER"))
            return;
        const int code = runPeer();
        std::fflush(stdout);
        std::_Exit(code);
    }
};
[[maybe_unused]] ::testing::Environment *const peerMode = ::testing::AddGlobalTestEnvironment(new PeerMode);
} // namespace

bool registerJob(const QString &jobName, Job job)
{
    jobs()[jobName] = std::move(job);
    return true;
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
            if (keyTaken(key))
                return clash;
            BoundStatement(QStringLiteral("INSERT INTO \"tmpkunci\" (KUNCI, NAMA) VALUES (:p0, :p1)"), {key, name})
                .exec();
            if (beforeCommit)
                beforeCommit();
            return QString();
        });
    } catch (const DbError &) {
        if (keyTaken(key))
            return clash;
        throw;
    }
}

Peer::Peer(const QString &appPath, qint64 key, const QString &name, int holdMs, const QString &jobName)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVELKA_PEER_JOB"), jobName);
    env.insert(QStringLiteral("TAVELKA_PEER"), QStringLiteral("1"));
    env.insert(QStringLiteral("TAVELKA_PEER_APP"), appPath);
    env.insert(QStringLiteral("TAVELKA_PEER_KEY"), QString::number(key));
    env.insert(QStringLiteral("TAVELKA_PEER_NAME"), name);
    env.insert(QStringLiteral("TAVELKA_PEER_HOLD_MS"), QString::number(holdMs));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(), {});
}

Peer::~Peer()
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(30000))
        m_process.kill();
}

bool Peer::waitForLine(const QByteArray &prefix, QByteArray *rest)
{
    const QDeadlineTimer deadline(30000);
    for (;;) {
        m_output += m_process.readAllStandardOutput();
        // Only whole lines count.
        const QList<QByteArray> lines = m_output.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].startsWith(prefix)) {
                if (rest)
                    *rest = lines[i].mid(prefix.size());
                return true;
            }
        }
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            if (m_process.bytesAvailable() > 0)
                continue;
            return false;
        }
        m_process.waitForReadyRead(100);
    }
}

bool Peer::waitUntilHolding() { return waitForLine(Holding, nullptr); }

QString Peer::result()
{
    QByteArray text;
    if (!waitForLine(Result, &text))
        return QStringLiteral("(no result) ") + QString::fromUtf8(m_output);
    return QString::fromUtf8(text);
}

} // namespace secondworkstation

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <functional>

// Two workstations on one database, for the tests of waiting and of keys
// saved twice at once.
namespace secondworkstation {

// What the second workstation saves: a key and a name, `beforeCommit` run
// with its transaction still open; "" when stored, else the refusal. Without
// a job name the peer saves into the key table (saveNewKey).
using Job = std::function<QString(qint64 key, const QString &name, const std::function<void()> &beforeCommit)>;
// Registers a job by name (at static initialisation of a test file); returns true.
bool registerJob(const QString &jobName, Job job);

// Runs an operation as a job runs it: in a transaction of its own on
// conn_record, `beforeCommit` run while it is still open, then committed. The
// operation's refusal (nothing committed), else "".
QString RunHeld(const std::function<QString()> &operation, const std::function<void()> &beforeCommit);

// The small table the two workstations save into: a key and a name.
void createKeyTable();

// The save of a new key as the register saves a new taxpayer: the check and
// the insert in one transaction. A key found at the check, or refused by the
// table's key because another workstation stored it meanwhile, is the refusal
// "Nopok sudah pernah digunakan...!!". `beforeCommit` runs after the insert,
// with the transaction still open. Throws DbError on any other fault.
QString saveNewKey(qint64 key, const QString &name, const std::function<void()> &beforeCommit = {});

// This test program started once more, in another process, with the
// environment that tells it what to do instead of running tests.
class PeerProcess {
public:
    PeerProcess(const QString &appPath, const QString &mode, const QProcessEnvironment &extra);
    ~PeerProcess();

protected:
    // Waits for the next whole line of the peer's output that starts with
    // `prefix` (the lines up to it are taken); false when the peer ended or
    // 30 s passed first.
    bool waitForLine(const QByteArray &prefix, QByteArray *rest);
    QProcess m_process;
    QByteArray m_output;
};

// A second workstation on the database of the program folder `appPath`: it
// saves the key with saveNewKey, holds its transaction open `holdMs` after the
// insert, then commits and ends.
class Peer : public PeerProcess {
public:
    Peer(const QString &appPath, qint64 key, const QString &name, int holdMs, const QString &jobName = {});
    // Waits until the peer holds its open transaction; false when it ended or failed first.
    bool waitUntilHolding();
    // Waits for the end: "stored", the refusal, or the fault.
    QString result();
};

// A workstation that stays: it starts as the program does
// (PrepareEmbeddedDatabase) and connects both connections as the login does
// (ConnectDatabase), with the conf.ini of `appPath`; then it saves keys into
// the key table when asked, until it is told to quit or is killed.
class Session : public PeerProcess {
public:
    explicit Session(const QString &appPath);
    // Waits until both connections are open: "connected", or the fault.
    QString connected();
    // Saves the key with saveNewKey: "stored", the refusal, or the fault.
    QString save(qint64 key, const QString &name);
    // Closes the connections and ends normally; true when it did.
    bool quit();
    // Ends at once, as a power cut or `kill -9` ends it: nothing is closed.
    void kill();
};

} // namespace secondworkstation

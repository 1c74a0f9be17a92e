/*
 * Runs a second program (Peer) that holds a write on the shared database, and checks how this
 * program's saves behave meanwhile. On the embedded file a save waits out the lock and succeeds,
 * or gives up after the busy timeout with a message naming the file. Saving a key the peer has
 * already inserted is refused, leaving one row. The two lock-wait tests are skipped on the server.
 */
#include "support/Fixtures.h"
#include "support/SecondWorkstation.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QElapsedTimer>

using namespace platform::db;
using secondworkstation::Peer;
using secondworkstation::saveNewKey;

namespace {

// Two programs on one database: this test and a second process (Peer).
class WorkstationLockTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        connectBoth();
        secondworkstation::createKeyTable();
    }
    // Opens conn_record again with this wait for another workstation's write.
    void setBusyTimeout(int ms)
    {
        ConnectionParams p = Connection::record().params();
        p.busyTimeoutMs = ms;
        Connection::record().setParams(p);
        Connection::record().connect();
    }
    QString databaseFile() const { return QDir::toNativeSeparators(Connection::record().params().sqliteFile); }
    int rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM \"tmpkunci\"")).toInt(); }
    QString nameOf(int key)
    {
        return scalar(QStringLiteral("SELECT NAMA FROM \"tmpkunci\" WHERE KUNCI = :p0"), {key}).toString();
    }
};

TEST_F(WorkstationLockTest, ASaveWaitsWhileAnotherWorkstationWritesAndThenSucceeds)
{
    if (onPostgres())
        GTEST_SKIP() << "the server locks rows, not the database: writes of different rows do not wait";
    Peer peer(appPath(), 1, QStringLiteral("peer"), 1500);
    ASSERT_TRUE(peer.waitUntilHolding());
    QElapsedTimer waited;
    waited.start();
    // The save reads before it writes: it must wait at its begin, not fail
    // when its read turns stale.
    EXPECT_EQ(saveNewKey(2, QStringLiteral("kami")), QString());
    // At least a second spent proves the save waited for the peer's lock instead of failing at
    // once.
    EXPECT_GE(waited.elapsed(), 1000);
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(nameOf(2), QStringLiteral("kami"));
}

TEST_F(WorkstationLockTest, ALockThatOutlastsTheWaitIsReportedNamingTheFileAndStoresNothing)
{
    if (onPostgres())
        GTEST_SKIP() << "the server locks rows, not the database";
    // With a 300 ms wait the save must give up between 250 and 2000 ms, throwing DbError with the
    // file in its message and "locked" in its detail. The peer's row still commits and ours is
    // absent.
    setBusyTimeout(300);
    Peer peer(appPath(), 1, QStringLiteral("peer"), 2500);
    ASSERT_TRUE(peer.waitUntilHolding());
    QElapsedTimer waited;
    waited.start();
    try {
        saveNewKey(2, QStringLiteral("kami"));
        ADD_FAILURE() << "the save should have given up";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Berkas database %1 sedang dikunci oleh workstation atau program lain. "
                                              "Tunggu sebentar, lalu coba lagi.")
                                   .arg(databaseFile()));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("locked"))) << e.detail().toStdString();
    }
    EXPECT_GE(waited.elapsed(), 250);
    EXPECT_LT(waited.elapsed(), 2000);

    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(nameOf(1), QStringLiteral("peer"));
}

TEST_F(WorkstationLockTest, TwoWorkstationsSavingOneNewKeyStoreOneRowAndTheSecondIsRefused)
{
    // The peer has inserted key 7 first, so saveNewKey returns the refusal text instead of
    // throwing, and the only row is the peer's.
    Peer peer(appPath(), 7, QStringLiteral("peer"), 1000);
    ASSERT_TRUE(peer.waitUntilHolding());
    // The peer has checked and inserted key 7 but not committed yet.
    EXPECT_EQ(saveNewKey(7, QStringLiteral("kami")), QStringLiteral("Nopok sudah pernah digunakan...!!"));
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(nameOf(7), QStringLiteral("peer"));
}

} // namespace

#include "support/Fixtures.h"
#include "support/SecondWorkstation.h"

using secondworkstation::Peer;
using secondworkstation::Session;

namespace {

// Programs in processes of their own on one database, each connected as the
// login connects it. What a program reported as saved is on the disk,
// whatever the others did meanwhile and however the program ended.
class SharedDatabaseFileTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        connectBoth();
        secondworkstation::createKeyTable();
        // This test holds no connection while the programs run: it would
        // keep the file in use and hide what another program's exit does.
        platform::db::Connection::closeAll();
    }
    // Saves the key in the program and notes it when the program says it is stored.
    void save(Session &program, qint64 key)
    {
        const QString result = program.save(key, QStringLiteral("wp%1").arg(key));
        EXPECT_EQ(result, QStringLiteral("stored")) << "key " << key;
        if (result == QLatin1String("stored"))
            saved << key;
    }
    // The keys on the disk, read by a program started afresh.
    QList<qint64> storedKeys()
    {
        connectBoth();
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT KUNCI FROM \"tmpkunci\" ORDER BY KUNCI"));
        q.open();
        QList<qint64> keys;
        for (q.first(); !q.eof(); q.next())
            keys << q.value(QStringLiteral("KUNCI")).toLongLong();
        platform::db::Connection::closeAll();
        return keys;
    }
    QList<qint64> saved;
};

TEST_F(SharedDatabaseFileTest, WhatAProgramSavedAfterAnotherCameAndWentSurvivesItsKill)
{
    Session program(appPath());
    ASSERT_EQ(program.connected(), QStringLiteral("connected"));
    save(program, 1);
    save(program, 2);
    {
        // Another program opens the file, reads, writes and ends.
        Peer other(appPath(), 50, QStringLiteral("lain"), 0);
        ASSERT_EQ(other.result(), QStringLiteral("stored"));
    }
    saved << 50;
    save(program, 3);
    save(program, 4);
    program.kill();
    EXPECT_EQ(storedKeys(), (QList<qint64>{1, 2, 3, 4, 50}));
}

TEST_F(SharedDatabaseFileTest, TwoProgramsSavingInTurnAndClosingKeepEveryRowOfBoth)
{
    Session first(appPath());
    ASSERT_EQ(first.connected(), QStringLiteral("connected"));
    save(first, 1);
    // The second starts while the first works.
    Session second(appPath());
    ASSERT_EQ(second.connected(), QStringLiteral("connected"));
    save(second, 2);
    save(first, 3);
    save(second, 4);
    EXPECT_TRUE(first.quit());
    save(second, 5);
    EXPECT_TRUE(second.quit());
    EXPECT_EQ(saved, (QList<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(storedKeys(), saved);
}

} // namespace

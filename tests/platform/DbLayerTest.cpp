#include "support/Fixtures.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"

#include <functional>

using namespace platform::db;
using testsupport::DbTest;

namespace {

class DatasetTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE \"tmpwp\" (NOPOK INTEGER NOT NULL, BNAMA VARCHAR(60), RPSET NUMERIC(18,2), "
                            "\"tmpwp_catatan\" VARCHAR(40))"));
    }
};

TEST_F(DatasetTest, SchemaOfANewDatabaseHasTheSharedTables)
{
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from dual")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"variable\"")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select BULAN_NAMA from \"BULAN\" where BULAN_ID = :p0"), {12}).toString(),
              QStringLiteral("Desember"));
    // A second connect installs nothing twice.
    Connection::record().disconnect();
    Connection::record().connect();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"BULAN\"")).toInt(), 12);
}

TEST_F(DatasetTest, AppendEditPostAndLocateByFieldNamesInAnyCase)
{
    Query q;
    q.setSql(QStringLiteral("select * from \"tmpwp\" where NOPOK > :n order by NOPOK"));
    q.bind(QStringLiteral("n"), 0);
    q.open();
    EXPECT_TRUE(q.isEmpty());
    q.append();
    q.setValue(QStringLiteral("nopok"), 7);
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("Hotel O'Brien — Ñusa"));
    q.setValue(QStringLiteral("RPSET"), 1500000.5);
    q.setValue(QStringLiteral("tmpwp_catatan"), QString()); // empty text is NULL
    q.post();
    q.append();
    q.setValue(QStringLiteral("NOPOK"), 9);
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("Rumah Makan"));
    q.post();

    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asString(QStringLiteral("bnama")), QStringLiteral("Hotel O'Brien — Ñusa"));
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Rpset")), 1500000.5);
    EXPECT_TRUE(q.isNull(QStringLiteral("tmpwp_catatan")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tmpwp\" where \"tmpwp_catatan\" is null")).toInt(), 2);

    ASSERT_TRUE(q.locate(QStringLiteral("NOPOK"), 9));
    EXPECT_EQ(q.recNo(), 1);
    q.edit();
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("Rumah Makan Baru"));
    q.post();
    EXPECT_EQ(scalar(QStringLiteral("select BNAMA from \"tmpwp\" where NOPOK = :p0"), {9}).toString(),
              QStringLiteral("Rumah Makan Baru"));
    EXPECT_FALSE(q.locate(QStringLiteral("NOPOK"), 10));

    q.deleteRow();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tmpwp\"")).toInt(), 1);
}

TEST_F(DatasetTest, EditOfARowChangedElsewhereFailsAndChangesNothing)
{
    exec(QStringLiteral("insert into \"tmpwp\" (NOPOK, BNAMA) values (:p0, :p1)"), {1, QStringLiteral("A")});
    Query q;
    q.setSql(QStringLiteral("select * from \"tmpwp\""));
    q.open();
    exec(QStringLiteral("update \"tmpwp\" set BNAMA = :p0"), {QStringLiteral("B")});
    q.edit();
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("C"));
    EXPECT_THROW(q.post(), DbError);
    EXPECT_EQ(scalar(QStringLiteral("select BNAMA from \"tmpwp\"")).toString(), QStringLiteral("B"));
}

TEST_F(DatasetTest, BoundValuesAreNeverPartOfTheStatement)
{
    exec(QStringLiteral("insert into \"tmpwp\" (NOPOK, BNAMA) values (:p0, :p1)"),
         {1, QStringLiteral("x'); drop table \"tmpwp\"; --")});
    Query q;
    q.setSql(QStringLiteral("select NOPOK from \"tmpwp\" where BNAMA = :nama"));
    q.bind(QStringLiteral("nama"), QStringLiteral("x'); drop table \"tmpwp\"; --"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(DatasetTest, LikeIsCaseSensitiveOnBothEngines)
{
    exec(QStringLiteral("insert into \"tmpwp\" (NOPOK, BNAMA) values (:p0, :p1)"), {1, QStringLiteral("Hotel")});
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from \"tmpwp\" where BNAMA like :p0"), {QStringLiteral("hot%")}).toInt(),
        0);
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from \"tmpwp\" where BNAMA like :p0"), {QStringLiteral("Hot%")}).toInt(),
        1);
}

// How a transaction ends, and what each way leaves stored.
TEST_F(DatasetTest, ATransactionKeepsItsWritesOnlyWhenCommittedWhole)
{
    const auto insert = [this](const QVariant &nopok) {
        exec(QStringLiteral("insert into \"tmpwp\" (NOPOK) values (:p0)"), {nopok});
    };
    const struct {
        const char *what;
        std::function<void()> run;
        int rowsLeft;
    } cases[] = {
        {"committed",
         [&] {
             Transaction tx(Connection::record());
             insert(1);
             tx.commit();
         },
         1},
        {"rolled back by the destructor",
         [&] {
             Transaction tx(Connection::record());
             insert(1);
         },
         0},
        {"a failing second write",
         [&] {
             Transaction tx(Connection::record());
             insert(1);
             EXPECT_THROW(insert(QVariant()), DbError); // NOT NULL
         },
         0},
        {"an inner transaction ended without commit spoils the outer one",
         [&] {
             Transaction outer(Connection::record());
             insert(1);
             {
                 Transaction inner(Connection::record());
                 EXPECT_FALSE(inner.isOuter());
             } // ends without commit
             EXPECT_THROW(outer.commit(), DbError);
         },
         0},
    };
    for (const auto &c : cases) {
        exec(QStringLiteral("delete from \"tmpwp\""));
        EXPECT_NO_THROW(c.run()) << c.what;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tmpwp\"")).toInt(), c.rowsLeft) << c.what;
    }
}

TEST_F(DatasetTest, ANullReadBackIsWrittenAsNull)
{
    exec(QStringLiteral("CREATE TABLE \"tmpnol\" (NOPOK INTEGER NOT NULL, KEC INTEGER, RPSET NUMERIC(18,2))"));
    exec(QStringLiteral("INSERT INTO \"tmpnol\" (NOPOK) VALUES (1)"));
    Query read;
    read.setSql(QStringLiteral("SELECT * FROM \"tmpnol\" WHERE NOPOK = 1"));
    read.open();
    // Copied into a second row as a window copies a row: NULL stays NULL, never 0.
    Query copy;
    copy.setSql(QStringLiteral("INSERT INTO \"tmpnol\" (NOPOK, KEC, RPSET) VALUES (2, :kec, :rp)"));
    copy.bind(QStringLiteral("kec"), read.value(QStringLiteral("KEC")));
    copy.bind(QStringLiteral("rp"), read.value(QStringLiteral("RPSET")));
    copy.execSql();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM \"tmpnol\" WHERE NOPOK = 2 AND KEC IS NULL AND RPSET IS NULL"))
            .toInt(),
        1);
}

TEST_F(DatasetTest, ServerClockComesFromTheServerOrThePin)
{
    const QDateTime server = ServerClock::now(Connection::record());
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
    const QDateTime moment(QDate(2026, 1, 31), QTime(23, 59, 58));
    ServerClock::pin(moment);
    EXPECT_EQ(ServerClock::now(Connection::record()), moment);
}

TEST_F(DatasetTest, DatesBoundAsValuesReadBackEqual)
{
    exec(QStringLiteral("create table \"tmpwaktu\" (\"w\" TIMESTAMP)"));
    const QDateTime moment(QDate(2026, 12, 12), QTime(9, 5, 7));
    exec(QStringLiteral("insert into \"tmpwaktu\" (\"w\") values (:p0)"), {moment});
    Query q;
    q.setSql(QStringLiteral("select \"w\" from \"tmpwaktu\" where \"w\" = :p0"));
    q.bind(QStringLiteral("p0"), moment);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asDateTime(QStringLiteral("W")), moment);
}

TEST_F(DatasetTest, UnreachableServerGivesTheDriversMessage)
{
    ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1:1");
    p.database = QStringLiteral("x");
    p.user = QStringLiteral("x");
    Connection &c = Connection::byName(QStringLiteral("unreachable"));
    c.setParams(p);
    try {
        c.connect();
        FAIL() << "connect should fail";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(c.isConnected());
}

} // namespace

/*
 * Tests the database layer on whichever engine the fixture connects to. It covers the schema a new
 * database gets and the Query dataset's open, append, edit, post, locate and delete. It also
 * covers conflict detection on post, bound parameters, LIKE, nested transactions, the round trip
 * of each value type, the server clock and a failed connect. SetUp gives every test a fresh tmpwp
 * table, and tests that need other tables create their own. Results are checked with the fixture's
 * exec and scalar helpers, which take their values as :p0, :p1 and so on, in order.
 */
#include "support/Fixtures.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>
#include <functional>
#include <limits>

using namespace platform::db;
using testsupport::DbTest;

namespace {

class DatasetTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // tmpwp has one NOT NULL key, three nullable columns, and one quoted lowercase column
        // name.
        exec(QStringLiteral("CREATE TABLE \"tmpwp\" (NOPOK INTEGER NOT NULL, BNAMA VARCHAR(60), RPSET NUMERIC(18,2), "
                            "\"tmpwp_catatan\" VARCHAR(40))"));
    }
};

TEST_F(DatasetTest, SchemaOfANewDatabaseHasTheSharedTables)
{
    // dual and variable each hold exactly one row, and BULAN maps month numbers to names.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from dual")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"variable\"")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select BULAN_NAMA from \"BULAN\" where BULAN_ID = :p0"), {12}).toString(),
              QStringLiteral("Desember"));
    // A second connect installs nothing twice.
    Connection::record().disconnect();
    Connection::record().connect();
    // Twelve month rows after reconnecting, not twenty-four, show that the connect-time install
    // skips what is already there.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"BULAN\"")).toInt(), 12);
}

TEST_F(DatasetTest, AppendEditPostAndLocateByFieldNamesInAnyCase)
{
    Query q;
    q.setSql(QStringLiteral("select * from \"tmpwp\" where NOPOK > :n order by NOPOK"));
    // The parameter is bound by its name without the colon.
    q.bind(QStringLiteral("n"), 0);
    q.open();
    EXPECT_TRUE(q.isEmpty());
    q.append();
    // Field names match in any case: "nopok" here, "bnama" and "Rpset" below.
    q.setValue(QStringLiteral("nopok"), 7);
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("Hotel O'Brien — Ñusa"));
    q.setValue(QStringLiteral("RPSET"), 1500000.5);
    q.setValue(QStringLiteral("tmpwp_catatan"), QString()); // empty text is NULL
    q.post();
    q.append();
    q.setValue(QStringLiteral("NOPOK"), 9);
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("Rumah Makan"));
    // This row leaves RPSET and tmpwp_catatan unset, so both stay NULL.
    q.post();

    // Opening again re-runs the query, so the values below come from the table, not from the
    // appended buffer.
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asString(QStringLiteral("bnama")), QStringLiteral("Hotel O'Brien — Ñusa"));
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Rpset")), 1500000.5);
    EXPECT_TRUE(q.isNull(QStringLiteral("tmpwp_catatan")));
    // Two NULL rows: the one given an empty text and the one never given a value.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"tmpwp\" where \"tmpwp_catatan\" is null")).toInt(), 2);

    ASSERT_TRUE(q.locate(QStringLiteral("NOPOK"), 9));
    // recNo counts from 0, so NOPOK 9 is the second row of the ordered select.
    EXPECT_EQ(q.recNo(), 1);
    q.edit();
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("Rumah Makan Baru"));
    q.post();
    EXPECT_EQ(scalar(QStringLiteral("select BNAMA from \"tmpwp\" where NOPOK = :p0"), {9}).toString(),
              QStringLiteral("Rumah Makan Baru"));
    // A miss returns false; the delete below still removes exactly one row.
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
    // Another statement changes the row after q has read it, so q's copy of BNAMA is stale.
    exec(QStringLiteral("update \"tmpwp\" set BNAMA = :p0"), {QStringLiteral("B")});
    q.edit();
    q.setValue(QStringLiteral("BNAMA"), QStringLiteral("C"));
    // post finds the changed row and throws, and B remaining proves the edit wrote nothing.
    EXPECT_THROW(q.post(), DbError);
    EXPECT_EQ(scalar(QStringLiteral("select BNAMA from \"tmpwp\"")).toString(), QStringLiteral("B"));
}

TEST_F(DatasetTest, BoundValuesAreNeverPartOfTheStatement)
{
    // The text looks like SQL but is stored and matched as plain data, and the table survives to
    // be counted.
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
    // Patterns that differ only in case: the lowercase one finds nothing, so LIKE does not fold
    // case.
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
    // Each case runs in its own function, so its Transaction objects end at its closing brace
    // before the remaining rows are counted.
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
             // No commit: leaving the scope rolls the insert back.
             Transaction tx(Connection::record());
             insert(1);
         },
         0},
        {"a failing second write",
         [&] {
             Transaction tx(Connection::record());
             insert(1);
             // NULL into NOT NULL NOPOK fails; the throw is caught here, and the destructor then
             // rolls back the first insert as well.
             EXPECT_THROW(insert(QVariant()), DbError); // NOT NULL
         },
         0},
        {"an inner transaction ended without commit spoils the outer one",
         [&] {
             Transaction outer(Connection::record());
             insert(1);
             {
                 Transaction inner(Connection::record());
                 // A Transaction begun while another is open on the same connection is inner, not
                 // a second database transaction.
                 EXPECT_FALSE(inner.isOuter());
             } // ends without commit
             // Once an inner transaction has ended without commit, the outer commit throws, and
             // the outer destructor rolls back.
             EXPECT_THROW(outer.commit(), DbError);
         },
         0},
    };
    for (const auto &c : cases) {
        // Emptied before each case, so every count starts from zero.
        exec(QStringLiteral("delete from \"tmpwp\""));
        // No exception may escape a case; each expected throw is caught inside it.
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
    // The NULL values read are bound straight into the insert; the count proves the binding keeps
    // them NULL rather than a zero of the column's type.
    copy.bind(QStringLiteral("kec"), read.value(QStringLiteral("KEC")));
    copy.bind(QStringLiteral("rp"), read.value(QStringLiteral("RPSET")));
    copy.execSql();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM \"tmpnol\" WHERE NOPOK = 2 AND KEC IS NULL AND RPSET IS NULL"))
            .toInt(),
        1);
}

// Every kind of value the engines store, read into a dataset (whole or streamed),
// is what the driver gives for it, and an edit, an append and a search keep it.
TEST_F(DatasetTest, EveryKindOfValueReadsBackAsTheDriverGivesItThroughEditPostAndLocate)
{
    // The byte column's type is BYTEA on Postgres and BLOB otherwise.
    exec(QStringLiteral("CREATE TABLE \"tmpjenis\" (ID INTEGER NOT NULL, T VARCHAR(60), E VARCHAR(10), BIG BIGINT, "
                        "RP NUMERIC(18,2), D DATE, W TIMESTAMP, B BOOLEAN, BL %1)")
             .arg(onPostgres() ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")));
    const QString insert = QStringLiteral("INSERT INTO \"tmpjenis\" (ID, T, BIG, RP, D, W, B, BL) "
                                          "VALUES (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)");
    const QString text = QStringLiteral("Warung Ñusa — 日本 😀");
    // The explicit length keeps the leading zero byte, where a C-string would end.
    const QByteArray bytes("\0\x01\xff", 3);
    // The two qint64 limits test the whole BIGINT range.
    const qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    exec(insert, {1, text, most, QStringLiteral("1500000.75"), QStringLiteral("2026-12-31"),
                  QStringLiteral("2026-02-28 23:59:59"), true, bytes});
    // Row 2 is NULL in every column but ID.
    exec(insert, {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    exec(insert, {3, QStringLiteral("A"), least, -2500000, QStringLiteral("1900-01-01"),
                  QStringLiteral("2000-01-01 00:00:00"), false, QByteArray("x")});
    exec(QStringLiteral("UPDATE \"tmpjenis\" SET E = '' WHERE ID = 1")); // an empty text, not NULL
    const QString select = QStringLiteral("SELECT * FROM \"tmpjenis\" ORDER BY ID");

    // Both read modes, open() and openStreamed(1), are compared value by value with a forward-only
    // QSqlQuery over the same select.
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        QSqlQuery raw(Connection::record().database());
        raw.setForwardOnly(true);
        ASSERT_TRUE(raw.exec(select));
        Query q;
        q.setSql(select);
        q.setUpdateTable(QStringLiteral("tmpjenis"), {QStringLiteral("ID")});
        streamed ? q.openStreamed(1) : q.open();
        const int rp = q.fieldIndex(QStringLiteral("RP"));
        for (int r = 0; raw.next(); ++r) {
            for (int c = 0; c < q.fieldNames().size(); ++c) {
                // RP is left to the exact Money checks further down.
                if (c == rp)
                    continue; // read exactly, below
                const QVariant got = q.valueAt(r, c), driver = raw.value(c);
                SCOPED_TRACE((q.fieldNames()[c] + QStringLiteral(" of row %1").arg(r)).toStdString());
                // Type, nullness, value and the nullness of the string form must all match the
                // driver, so an empty text stays distinct from NULL.
                EXPECT_EQ(got.typeId(), driver.typeId());
                EXPECT_EQ(got.isNull(), driver.isNull());
                EXPECT_EQ(got, driver);
                EXPECT_EQ(got.toString().isNull(), driver.toString().isNull());
            }
        }
        EXPECT_EQ(q.recordCount(), 3);

        // Searches by text, by a BIGINT limit and by two NULLs find IDs 1, 3 and 2, at recNo 0, 2
        // and 1.
        ASSERT_TRUE(q.locate(QStringLiteral("T"), text));
        EXPECT_EQ(q.recNo(), 0);
        EXPECT_EQ(q.asInteger(QStringLiteral("BIG")), most);
        EXPECT_EQ(q.asMoney(QStringLiteral("RP")), *Money::fromDecimal(u"1500000.75"));
        EXPECT_EQ(q.value(QStringLiteral("E")).toString(), QString());
        EXPECT_FALSE(q.isNull(QStringLiteral("E")));
        EXPECT_EQ(q.asDateTime(QStringLiteral("W")), QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
        EXPECT_EQ(q.value(QStringLiteral("BL")).toByteArray(), bytes);
        ASSERT_TRUE(q.locate(QStringLiteral("BIG"), least));
        EXPECT_EQ(q.recNo(), 2);
        EXPECT_EQ(q.asMoney(QStringLiteral("RP")), Money::rupiah(-2500000));
        // Locating with NULL values matches the row where both T and RP are NULL.
        ASSERT_TRUE(q.locate(QStringList{QStringLiteral("T"), QStringLiteral("RP")}, {QVariant(), QVariant()}));
        EXPECT_EQ(q.recNo(), 1);
        EXPECT_TRUE(q.isNull(QStringLiteral("D")));
    }

    // Edited, the row reads as edited before and after its post; a cancelled edit leaves it as it was.
    Query q;
    q.setSql(select);
    q.setUpdateTable(QStringLiteral("tmpjenis"), {QStringLiteral("ID")});
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("ID"), 3));
    q.edit();
    q.setValue(QStringLiteral("T"), QStringLiteral("Ƶ dibatalkan"));
    // A setValue during an edit reads back at once, and cancel restores the value that was read.
    EXPECT_EQ(q.asString(QStringLiteral("T")), QStringLiteral("Ƶ dibatalkan"));
    q.cancel();
    EXPECT_EQ(q.asString(QStringLiteral("T")), QStringLiteral("A"));
    q.edit();
    q.setValue(QStringLiteral("T"), QStringLiteral("Ƶ — 東"));
    q.setValue(QStringLiteral("BIG"), most);
    q.setValue(QStringLiteral("RP"), *Money::fromDecimal(u"0.01"));
    // Row 2 is ID 3; valueAt shows the pending edit before post and the stored value after it.
    EXPECT_EQ(q.valueAt(2, QStringLiteral("T")).toString(), QStringLiteral("Ƶ — 東"));
    q.post();
    EXPECT_EQ(q.valueAt(2, QStringLiteral("T")).toString(), QStringLiteral("Ƶ — 東"));
    // Appended with every column, the row is found again after the dataset is opened anew.
    q.append();
    q.setValue(QStringLiteral("ID"), 4);
    q.setValue(QStringLiteral("T"), text);
    q.setValue(QStringLiteral("E"), QString()); // NULL
    q.setValue(QStringLiteral("BIG"), least);
    q.setValue(QStringLiteral("RP"), *Money::fromDecimal(u"-1500000.25"));
    q.setValue(QStringLiteral("D"), QDate(2026, 1, 31));
    q.setValue(QStringLiteral("W"), QDateTime(QDate(2026, 1, 31), QTime(7, 8, 9)));
    q.setValue(QStringLiteral("B"), true);
    q.setValue(QStringLiteral("BL"), bytes);
    q.post();
    // Opening again proves that the edit and the append were written, not just held in the buffer.
    q.open();
    ASSERT_EQ(q.recordCount(), 4);
    ASSERT_TRUE(q.locate(QStringLiteral("T"), QStringLiteral("Ƶ — 東")));
    EXPECT_EQ(q.asInteger(QStringLiteral("ID")), 3);
    EXPECT_EQ(q.asInteger(QStringLiteral("BIG")), most);
    EXPECT_EQ(q.asMoney(QStringLiteral("RP")), *Money::fromDecimal(u"0.01"));
    ASSERT_TRUE(q.locate(QStringLiteral("ID"), 4));
    EXPECT_EQ(q.asString(QStringLiteral("T")), text);
    EXPECT_TRUE(q.isNull(QStringLiteral("E")));
    EXPECT_EQ(q.asInteger(QStringLiteral("BIG")), least);
    EXPECT_EQ(q.asMoney(QStringLiteral("RP")), *Money::fromDecimal(u"-1500000.25"));
    // A DATE column read as a date-time comes back at midnight.
    EXPECT_EQ(q.asDateTime(QStringLiteral("D")), QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
    EXPECT_EQ(q.asDateTime(QStringLiteral("W")), QDateTime(QDate(2026, 1, 31), QTime(7, 8, 9)));
    EXPECT_TRUE(q.value(QStringLiteral("B")).toBool());
    EXPECT_EQ(q.value(QStringLiteral("BL")).toByteArray(), bytes);
}

TEST_F(DatasetTest, ServerClockComesFromTheServerOrThePin)
{
    // Without a pin, now() asks the server, which must be within two minutes of this machine's
    // clock.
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
    // The same QDateTime bound in the WHERE matches the stored timestamp to the second.
    q.bind(QStringLiteral("p0"), moment);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    // "W" finds the column created as quoted lowercase "w", since field names match in any case.
    EXPECT_EQ(q.asDateTime(QStringLiteral("W")), moment);
}

TEST_F(DatasetTest, UnreachableServerGivesTheDriversMessage)
{
    ConnectionParams p;
    // The port is written into host; port 1 on the loopback address refuses the connection.
    p.host = QStringLiteral("127.0.0.1:1");
    p.database = QStringLiteral("x");
    p.user = QStringLiteral("x");
    // A connection under a name of its own, set up only here.
    Connection &c = Connection::byName(QStringLiteral("unreachable"));
    c.setParams(p);
    try {
        c.connect();
        // Reaching this line means connect did not throw.
        FAIL() << "connect should fail";
    } catch (const DbError &e) {
        // The driver's message reaches DbError non-empty, and the connection is left unconnected.
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(c.isConnected());
}

} // namespace

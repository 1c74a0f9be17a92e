/*
 * Tests Query::openStreamed, which returns after a first batch of rows and reads the rest while
 * the program waits for events. Anything that needs every row reads the rest at once. The list
 * shows the database as it was when its statement started. The stream is released when the dataset
 * closes, reopens or is destroyed, and a reading whose session dies leaves no rows. The fixture
 * fills a table with 1200 rows; the helpers set the statement, render the loaded rows as text and
 * pump events until loading ends.
 */
#include "support/Fixtures.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace platform::db;

namespace {

// Bound into the insert below, and well above the first batch of 100 used in every test.
constexpr int Rows = 1200;

// A list longer than a dataset's first rows: taxpayers 1 to 1200 with
// amounts that have a fraction of a rupiah.
class StreamedDatasetTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE \"tmpsetor\" (NOPOK INTEGER NOT NULL, BNAMA VARCHAR(60), "
                            "RPSET NUMERIC(18,2))"));
        // The recursive query counts i from 1 to Rows; each amount is i * 1000 + 0.25, so NOPOK 1
        // holds 1000.25, which is the last row shown under the descending order.
        exec(QStringLiteral("INSERT INTO \"tmpsetor\" (NOPOK, BNAMA, RPSET) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                            "ALL SELECT i + 1 FROM n WHERE i < :p0) SELECT i, 'WP ' || CAST(i AS VARCHAR(10)), "
                            "i * 1000 + 0.25 FROM n"),
             {Rows});
    }

    // The list with or without a bound value (the server reads the two differently).
    static void setList(Query &q, bool withValue)
    {
        // Both forms select the same rows, since NOPOK > 0 covers 1 to 1200.
        if (withValue) {
            q.setSql(QStringLiteral("SELECT * FROM \"tmpsetor\" WHERE NOPOK > :n ORDER BY NOPOK DESC"));
            q.bind(QStringLiteral("n"), 0);
        } else {
            q.setSql(QStringLiteral("SELECT * FROM \"tmpsetor\" ORDER BY NOPOK DESC"));
        }
    }
    // Every row read so far, as a clerk reads its cells.
    static QStringList shown(const Query &q)
    {
        QStringList out;
        // Only the rows loaded so far are rendered, so comparing with a full reading proves
        // something only once loading has ended.
        for (int r = 0; r < q.loadedCount(); ++r) {
            QStringList cells;
            for (const QString &f : q.fieldNames())
                cells << displayText(q.valueAt(r, f));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Lets the program wait for input until the dataset has read its last row.
    static void waitForTheRest(const Query &q)
    {
        QElapsedTimer clock;
        clock.start();
        // Gives up after 20 seconds so a stream that never ends fails the later checks instead of
        // hanging the run.
        while (q.isLoading() && clock.elapsed() < 20000)
            testsupport::processEvents();
    }
};

TEST_F(StreamedDatasetTest, TheFirstRowsComeAtOnceAndTheRestWhileTheProgramWaits)
{
    for (const bool withValue : {false, true}) {
        SCOPED_TRACE(withValue ? "with a bound value" : "without values");
        Query whole;
        setList(whole, withValue);
        whole.open();
        ASSERT_EQ(whole.recordCount(), Rows);

        Query q;
        setList(q, withValue);
        platform::ui::DataGrid grid;
        grid.setQuery(&q);
        QSignalSpy ended(&q, &Query::loadingEnded);
        // Right after this call exactly 100 rows are loaded and the current row is the first,
        // NOPOK 1200 under the descending order.
        q.openStreamed(100);
        EXPECT_TRUE(q.isLoading());
        EXPECT_EQ(q.loadedCount(), 100);
        EXPECT_EQ(grid.rowCountShown(), 100);
        EXPECT_EQ(q.asString(QStringLiteral("BNAMA")), QStringLiteral("WP 1200"));

        waitForTheRest(q);
        EXPECT_FALSE(q.isLoading());
        EXPECT_EQ(ended.count(), 1);
        EXPECT_EQ(grid.rowCountShown(), Rows);
        EXPECT_EQ(grid.cellText(Rows - 1, 2), QStringLiteral("1000.25"));
        // Every row, in order, with its exact amount: as the whole reading has them.
        EXPECT_EQ(shown(q), shown(whole));
    }
}

TEST_F(StreamedDatasetTest, WhatNeedsEveryRowReadsTheRestFirst)
{
    // Each action needs rows past the first batch. In the descending list, index r holds NOPOK
    // 1200 - r: moveTo(1190) lands on NOPOK 10 and needs at least 1191 rows, hence Rows - 9.
    const struct {
        const char *what;
        std::function<void(Query &)> use;
        int current;  // the row made current, as its NOPOK
        int readUpTo; // the rows read by then, at least
    } cases[] = {
        {"the count", [](Query &q) { EXPECT_EQ(q.recordCount(), Rows); }, Rows, Rows},
        {"the last row", [](Query &q) { q.last(); }, 1, Rows},
        {"a row found by its value", [](Query &q) { EXPECT_TRUE(q.locate(QStringLiteral("NOPOK"), 3)); }, 3, Rows},
        {"a row beyond those read", [](Query &q) { q.moveTo(Rows - 10); }, 10, Rows - 9},
        {"walking the rows",
         [](Query &q) {
             int walked = 0;
             for (q.first(); !q.eof(); q.next())
                 ++walked;
             EXPECT_EQ(walked, Rows);
         },
         1, Rows},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Query q;
        setList(q, false);
        q.openStreamed(100);
        c.use(q);
        EXPECT_EQ(q.asInteger(QStringLiteral("NOPOK")), c.current);
        EXPECT_GE(q.loadedCount(), c.readUpTo);
    }
}

// Rows inserted after the stream opened, by the program's connection or by another one, must not
// appear: the count stays 1200 and the last row is NOPOK 1, not 0 or -1, which would sort after
// it.
TEST_F(StreamedDatasetTest, TheListIsAsItsStatementSawTheDatabaseAndHoldsNothingOfTheProgram)
{
    Query q;
    setList(q, false);
    q.openStreamed(100);
    ASSERT_TRUE(q.isLoading());

    // The program's connection writes and reads while the list is read...
    {
        Transaction tx(Connection::record());
        exec(QStringLiteral("INSERT INTO \"tmpsetor\" (NOPOK, BNAMA, RPSET) VALUES (0, 'Baru', 5)"));
        tx.commit();
    }
    // ... and sees what another workstation wrote meanwhile.
    const QString other = QStringLiteral("tmpsetor_workstation");
    {
        // A separate named connection stands for another workstation; it goes out of scope before
        // closeDatabase removes it.
        QSqlDatabase db = openDatabase(other, Connection::record().params());
        QSqlQuery insert(db);
        ASSERT_TRUE(
            insert.exec(QStringLiteral("INSERT INTO \"tmpsetor\" (NOPOK, BNAMA, RPSET) VALUES (-1, 'Lain', 7)")));
    }
    closeDatabase(other);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tmpsetor\"")).toInt(), Rows + 2);

    // The list holds the rows its statement began with.
    EXPECT_EQ(q.recordCount(), Rows);
    q.last();
    EXPECT_EQ(q.asInteger(QStringLiteral("NOPOK")), 1);
}

TEST_F(StreamedDatasetTest, AStreamEndsWithItsDatasetAndAFailedReadingLeavesNoPartOfTheList)
{
    // On the server an open stream holds one extra session; on the embedded file logWrittenBack
    // reports false while the stream is open. Each way of ending must give the session back or let
    // the log be written back.
    const int before = onPostgres() ? serverSessions(1) : 0;
    for (const char *end : {"close", "reopen", "destroy"}) {
        SCOPED_TRACE(end);
        auto q = std::make_unique<Query>();
        setList(*q, true);
        q->openStreamed(100);
        ASSERT_TRUE(q->isLoading());
        // A write during the stream, so the embedded file has log content to hold back.
        exec(QStringLiteral("UPDATE \"tmpsetor\" SET RPSET = RPSET + 1 WHERE NOPOK = 1"));
        if (onPostgres()) {
            EXPECT_EQ(serverSessions(before + 1), before + 1);
        } else {
            EXPECT_FALSE(logWrittenBack());
        }
        if (QLatin1String(end) == QLatin1String("close"))
            q->close();
        else if (QLatin1String(end) == QLatin1String("reopen"))
            q->open();
        else
            q.reset();
        if (onPostgres()) {
            EXPECT_EQ(serverSessions(before), before);
        } else {
            EXPECT_TRUE(logWrittenBack());
        }
    }

    if (!onPostgres())
        return; // the embedded file has no session to lose
    Query q;
    setList(q, false);
    q.openStreamed(100);
    // Ends every other session on the database, the stream's included; the next call that needs
    // every row must throw DbError and leave the query closed with no rows.
    BoundStatement(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                                  "current_database() AND pid <> pg_backend_pid()"))
        .scalar();
    EXPECT_THROW(q.recordCount(), DbError);
    EXPECT_FALSE(q.isOpen());
    EXPECT_EQ(q.loadedCount(), 0);
}

TEST_F(StreamedDatasetTest, InsideATransactionTheListSeesWhatTheTransactionWrote)
{
    Transaction tx(Connection::record());
    exec(QStringLiteral("INSERT INTO \"tmpsetor\" (NOPOK, BNAMA, RPSET) VALUES (5000, 'Belum Disimpan', 1)"));
    Query q;
    setList(q, true);
    q.openStreamed(100);
    // Inside an open transaction the list is read whole at once and includes the uncommitted row,
    // which sorts first as NOPOK 5000; the rollback removes it.
    EXPECT_FALSE(q.isLoading());
    EXPECT_EQ(q.recordCount(), Rows + 1);
    EXPECT_EQ(q.asString(QStringLiteral("BNAMA")), QStringLiteral("Belum Disimpan"));
    tx.rollback();
}

} // namespace

/*
 * Checks the schema files a database records as run: their names follow a numbered pattern in
 * strictly rising order, and a database whose record still holds names from an earlier release
 * connects again without running any file twice or losing rows. recordedFiles reads the record
 * through a Query on the current connection, so it needs connectBoth first.
 */
#include "support/Fixtures.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

using platform::db::Connection;
using platform::db::Schema;

namespace {

using SchemaTest = testsupport::DbTest;

// Sorted by name so the result compares directly with Schema::files(), which the next test
// requires to be sorted already.
QStringList recordedFiles()
{
    QStringList files;
    platform::db::Query q;
    q.setSql(QStringLiteral("SELECT \"tavelka_schema_file\" FROM \"tavelka_schema\" ORDER BY \"tavelka_schema_file\""));
    q.open();
    for (q.first(); !q.eof(); q.next())
        files << q.asString(QStringLiteral("tavelka_schema_file"));
    return files;
}

TEST_F(SchemaTest, FilesRunInOneSequenceOverEveryRoom)
{
    const QStringList files = Schema::files();
    ASSERT_FALSE(files.isEmpty());
    QStringList sorted = files;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(files, sorted);
    int previous = 0;
    for (const QString &file : files) {
        // A three-digit prefix makes text order match number order, e.g. "001_office.sql" (1)
        // before "002_office_register.sql" (2); a repeated or falling number fails the check
        // below.
        const QStringList parts = file.split(QLatin1Char('_'));
        bool ok = false;
        const int number = parts.first().toInt(&ok);
        EXPECT_TRUE(ok && parts.first().size() == 3 && parts.size() >= 2)
            << file.toStdString() << ": NNN_<room>_<what>.sql";
        EXPECT_GT(number, previous) << file.toStdString() << ": each number once, in order";
        previous = number;
    }
}

TEST_F(SchemaTest, ADatabaseOfAnEarlierReleaseKeepsItsRowsAndGetsNothingTwice)
{
    connectBoth();
    EXPECT_EQ(recordedFiles(), Schema::files());
    exec(QStringLiteral("INSERT INTO \"tabkec\" (KEC, NMKEC) VALUES (7, 'Kecamatan Lama')"));
    // The names an earlier release recorded for the same two files.
    exec(QStringLiteral("UPDATE \"tavelka_schema\" SET \"tavelka_schema_file\" = '01_shell.sql' "
                        "WHERE \"tavelka_schema_file\" = '001_office.sql'"));
    exec(QStringLiteral("UPDATE \"tavelka_schema\" SET \"tavelka_schema_file\" = '01_shell_register.sql' "
                        "WHERE \"tavelka_schema_file\" = '002_office_register.sql'"));

    // Both connections are dropped so that connectBoth goes through the schema run again.
    Connection::record().disconnect();
    Connection::login().disconnect();
    connectBoth(); // would fail on tables that exist if a file ran again

    EXPECT_EQ(recordedFiles(), Schema::files());
    EXPECT_EQ(scalar(QStringLiteral("SELECT NMKEC FROM \"tabkec\" WHERE KEC = 7")).toString(),
              QStringLiteral("Kecamatan Lama"));
}

} // namespace

/*
 * Runs the built program as a separate process with every display variable removed, and checks its
 * command-line actions. It checks that --init-db installs the schema and the first reference
 * tables, and that a failed connection names the place that failed. It also checks --help and that
 * unknown or extra arguments end the program with exit code 2 and the usage text. The fixture's
 * run() copies the program into the test's program folder beside its settings file.
 * installedFiles() reads the schema record through a separate named connection, so checking never
 * installs anything itself.
 */
#include "support/DesktopLocale.h"
#include "support/Fixtures.h"
#include "support/SecondWorkstation.h"

#include "platform/db/Schema.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace platform::db;

namespace {

// The program itself, run from the command line in the test's program folder
// (a copy: the settings file is the one beside the program), with no display.
class CommandLineTest : public testsupport::DbTest {
protected:
    // Outcome of one run; exitCode stays -1 when the process did not end normally, so a test
    // expecting 0 or 2 fails instead of reading a meaningless code.
    struct Run {
        int exitCode = -1;
        QString output, errors;
    };
    // Runs the program with no display, or on the Qt platform `platform` (a
    // display of its own, or one that is not there), in the environment `env`.
    Run run(const QStringList &arguments, const QString &platform = {},
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
    {
        // The copy sits in appPath() beside confIni(), and is made only when absent; a failed copy
        // is recorded as a failure but the start is still attempted.
        const QString program = appPath() + QStringLiteral("tavelka");
        if (!QFile::exists(program)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(TAVELKA_PROGRAM), program));
        }
        // All three variables are dropped whatever the caller's environment holds, so the child
        // sees no display unless QT_QPA_PLATFORM is put back just below; an empty platform means
        // fully headless.
        for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(display));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        // A run is allowed 60 seconds; a hang is reported with its arguments, killed, and waited
        // on so that both streams can still be read.
        if (!p.waitForFinished(60000)) {
            ADD_FAILURE() << "still running: " << arguments.join(QLatin1Char(' ')).toStdString();
            p.kill();
            p.waitForFinished();
        }
        Run r;
        // A crash or kill maps to -1, because Qt's exit code carries no meaning for an abnormal
        // exit.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.output = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.errors = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
    // The schema files recorded in the database the settings name, read
    // without connecting the program's way (which would install them).
    QStringList installedFiles()
    {
        // Uses the same settings file and resolves its data path against the program folder, so
        // the check reads the very database the child used.
        const ConnectionSettings s = loadConnectionSettings(confIni());
        const ConnectionParams params = connectionParams(s, resolveDataPath(appPath(), s.path));
        // A missing SQLite file means nothing is installed; returning here keeps the open below
        // from creating an empty file in its place.
        if (params.engine() == Engine::Sqlite && !QFile::exists(params.sqliteFile))
            return {};
        QStringList files;
        {
            // db and q live only in this block, so no handle to the "peek" connection is left when
            // closeDatabase removes it.
            QSqlDatabase db = openDatabase(QStringLiteral("peek"), params);
            QSqlQuery q(db);
            // A failing query, such as one on a database without the record table, leaves the list
            // empty instead of failing the test.
            if (q.exec(QStringLiteral("SELECT \"tavelka_schema_file\" FROM \"tavelka_schema\" ORDER BY 1")))
                while (q.next())
                    files << q.value(0).toString();
        }
        closeDatabase(QStringLiteral("peek"));
        return files;
    }
};

TEST_F(CommandLineTest, InitDbInstallsTheSchemaWithoutADisplay)
{
    // On SQLite the settings are pointed at a fresh, empty data folder, so the run starts with no
    // database file; on Postgres the fixture's server settings are kept.
    if (!onPostgres()) {
        // The embedded database in a folder of its own, there and empty.
        ASSERT_TRUE(QDir().mkpath(appPath() + QStringLiteral("data")));
        // Only the data path is given; the server fields stay empty.
        ConnectionSettings s{{}, {}, {}, {}, appPath() + QStringLiteral("data")};
        ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    }
    // Nothing installed beforehand, so the equality after the run proves that this run installed
    // every schema file.
    ASSERT_EQ(installedFiles(), QStringList());
    const Run r = run({QStringLiteral("--init-db")});
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // Standard output must be exactly these two lines; trimmed() drops the final newline.
    EXPECT_EQ(r.output.trimmed(), QStringLiteral("Skema database terpasang.\nTabel referensi awal terpasang."));
    EXPECT_EQ(installedFiles(), Schema::files());
    if (!onPostgres()) {
        EXPECT_TRUE(QFile::exists(appPath() + QStringLiteral("data/tavelka.db")));
    }
}

TEST_F(CommandLineTest, InitDbThatCannotConnectSaysWhereAndFails)
{
    // A plain file named berkas, so that a data path beneath it cannot be a folder.
    QFile notAFolder(appPath() + QStringLiteral("berkas"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString missing = appPath() + QStringLiteral("belumdipasang/DataAplikasi");
    // Each case breaks the connection in one way and gives the text that standard error must
    // contain. The cases are a refused server port, a data path under a file, a folder that does
    // not exist, and a settings file overwritten with raw bytes.
    const struct {
        ConnectionSettings settings;
        QByteArray garbage; // conf.ini's bytes instead of the settings
        QString named;
    } cases[] = {
        {{QStringLiteral("127.0.0.1:1"), QStringLiteral("pajak"), QStringLiteral("kasir"), {}, {}},
         {},
         QStringLiteral("Server database 127.0.0.1 menolak koneksi pada port 1")},
        {{{}, {}, {}, {}, appPath() + QStringLiteral("berkas/data")},
         {},
         QDir::toNativeSeparators(appPath() + QStringLiteral("berkas/data/tavelka.db"))},
        // A share that is not mounted: nothing is made in its place.
        {{{}, {}, {}, {}, missing}, {}, QStringLiteral("folder %1 tidak ada").arg(QDir::toNativeSeparators(missing))},
        {{},
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\n\x89PNG garbage\n"),
         QDir::toNativeSeparators(confIni())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        // An empty garbage means the settings are saved normally; otherwise the settings file is
        // truncated and the raw bytes replace what the previous case saved.
        if (c.garbage.isEmpty()) {
            ASSERT_EQ(saveConnectionSettings(c.settings, confIni()), QString());
        } else {
            // ini closes when it leaves the else block, so the bytes are on disk before the
            // program starts.
            QFile ini(confIni());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ini.write(c.garbage);
        }
        // Started from an Indonesian desktop: the system's own texts are Indonesian there.
        const Run r = run({QStringLiteral("--init-db")}, {}, testsupport::onIndonesianDesktop());
        EXPECT_NE(r.exitCode, 0);
        // The place is matched as a substring, since the surrounding message may carry the
        // system's localized texts.
        EXPECT_TRUE(r.errors.contains(c.named)) << r.errors.toStdString();
        EXPECT_TRUE(r.output.isEmpty()) << r.output.toStdString();
        // Checked after every case: no case may create the missing folder, nor a database under a
        // DataAplikasi folder beside the program.
        EXPECT_FALSE(QFileInfo::exists(appPath() + QStringLiteral("belumdipasang")));
        EXPECT_FALSE(QFileInfo::exists(appPath() + QStringLiteral("DataAplikasi/tavelka.db")));
    }
}

TEST_F(CommandLineTest, HelpListsTheActionsWithoutADisplayAndConnectsNothing)
{
    const Run r = run({QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.toStdString();
    // Each action and its argument form must appear in the usage text.
    for (const char *line : {"--init-db", "--load-reference <berkas>", "--help"})
        EXPECT_TRUE(r.output.contains(QLatin1String(line))) << line << " missing from:\n" << r.output.toStdString();
    // --help connects nothing, so the database stays uninstalled.
    EXPECT_EQ(installedFiles(), QStringList());
}

TEST_F(CommandLineTest, AnOptionItDoesNotKnowEndsTheProgramWithItsUsageWithOrWithoutADisplay)
{
    // Every rejection is its own message followed by this text; the leading ". " joins the two
    // into one line.
    const QString usage = QStringLiteral(". Pemakaian: tavelka [--init-db | --load-reference <berkas> | --help]\n");
    const struct {
        QStringList arguments;
        QString error;
    } lines[] = {
        {{QStringLiteral("--init_db")}, QStringLiteral("Perintah tidak dikenal: --init_db")},
        {{QStringLiteral("init-db")}, QStringLiteral("Perintah tidak dikenal: init-db")},
        {{QStringLiteral("-platfrom"), QStringLiteral("offscreen")},
         QStringLiteral("Perintah tidak dikenal: -platfrom")},
        {{QStringLiteral("--init-db"), QStringLiteral("-platform"), QStringLiteral("offscreen")},
         QStringLiteral("Argumen berlebih untuk --init-db: -platform")},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--init-db")},
         QStringLiteral("Perintah --init-db berjalan tanpa layar, tanpa pilihan layar")},
        {{QStringLiteral("--init-db"), QStringLiteral("--help")},
         QStringLiteral("Argumen berlebih untuk --init-db: --help")},
        {{QStringLiteral("--load-reference"), QStringLiteral("kantor.txt"), QStringLiteral("--init_db")},
         QStringLiteral("Argumen berlebih untuk --load-reference: --init_db")},
    };
    // No display, a display the program has, a platform that is not there.
    for (const QString &platform : {QString(), QStringLiteral("offscreen"), QStringLiteral("tidakada")}) {
        // Every case must give the same result with no display, with the offscreen platform and
        // with a platform that does not exist: exit code 2, the exact message and empty standard
        // output.
        for (const auto &line : lines) {
            SCOPED_TRACE((platform + QLatin1Char(' ') + line.arguments.join(QLatin1Char(' '))).toStdString());
            const Run r = run(line.arguments, platform);
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(r.errors, line.error + usage);
            EXPECT_TRUE(r.output.isEmpty()) << r.output.toStdString();
        }
    }
    // None of the rejected runs touched the database.
    EXPECT_EQ(installedFiles(), QStringList()) << "nothing ran";
    // The actions themselves run as before, also where a display is there.
    const Run help = run({QStringLiteral("--help")}, QStringLiteral("offscreen"));
    EXPECT_EQ(help.exitCode, 0);
    // Without an error in front, the usage text starts directly at the program name.
    EXPECT_TRUE(help.output.startsWith(QStringLiteral("Pemakaian: tavelka [--init-db"))) << help.output.toStdString();
}

TEST_F(CommandLineTest, InitDbBesideARunningProgramChangesNothingOfItsRows)
{
    // The key table is created here, and the connections are then closed before the second program
    // starts.
    connectBoth();
    secondworkstation::createKeyTable();
    Connection::closeAll();
    // A second program working from the same folder; its replies come back as texts.
    secondworkstation::Session program(appPath());
    ASSERT_EQ(program.connected(), QStringLiteral("connected"));
    EXPECT_EQ(program.save(1, QStringLiteral("satu")), QStringLiteral("stored"));
    EXPECT_EQ(program.save(2, QStringLiteral("dua")), QStringLiteral("stored"));

    // --init-db runs while that program is connected and has rows stored, and must still succeed.
    const Run r = run({QStringLiteral("--init-db")});
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_TRUE(r.output.startsWith(QStringLiteral("Skema database terpasang."))) << r.output.toStdString();

    // The program goes on saving, and is then ended without closing anything.
    EXPECT_EQ(program.save(3, QStringLiteral("tiga")), QStringLiteral("stored"));
    // Killed without a clean close; the rows read afterwards through a fresh connection show what
    // was actually stored.
    program.kill();
    connectBoth();
    Query q;
    q.setSql(QStringLiteral("SELECT KUNCI, NAMA FROM \"tmpkunci\" ORDER BY KUNCI"));
    q.open();
    QStringList rows;
    // Each row becomes "key name" in key order, so all three saves are compared at once.
    for (q.first(); !q.eof(); q.next())
        rows << q.asString(QStringLiteral("KUNCI")) + QLatin1Char(' ') + q.asString(QStringLiteral("NAMA"));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 satu"), QStringLiteral("2 dua"), QStringLiteral("3 tiga")}));
}

} // namespace

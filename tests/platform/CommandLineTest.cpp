#include "support/Fixtures.h"

#include "platform/db/Schema.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace platform::db;

namespace {

// The program itself, run from the command line in the test's program folder
// (a copy: the settings file is the one beside the program), with no display.
class CommandLineTest : public testsupport::DbTest {
protected:
    struct Run {
        int exitCode = -1;
        QString output, errors;
    };
    Run run(const QStringList &arguments)
    {
        const QString program = appPath() + QStringLiteral("tavelka");
        if (!QFile::exists(program))
            EXPECT_TRUE(QFile::copy(QStringLiteral(TAVELKA_PROGRAM), program));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(display));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        Run r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.output = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.errors = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
    // The schema files recorded in the database the settings name, read
    // without connecting the program's way (which would install them).
    QStringList installedFiles()
    {
        const ConnectionSettings s = loadConnectionSettings(confIni());
        const ConnectionParams params = connectionParams(s, resolveDataPath(appPath(), s.path));
        if (params.engine() == Engine::Sqlite && !QFile::exists(params.sqliteFile))
            return {};
        QStringList files;
        {
            QSqlDatabase db = openDatabase(QStringLiteral("peek"), params);
            QSqlQuery q(db);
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
    if (!onPostgres()) {
        // The embedded database in a folder of its own.
        ConnectionSettings s{{}, {}, {}, {}, appPath() + QStringLiteral("data")};
        ASSERT_EQ(saveConnectionSettings(s, confIni()), QString());
    }
    ASSERT_EQ(installedFiles(), QStringList());
    const Run r = run({QStringLiteral("--init-db")});
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.output.trimmed(), QStringLiteral("Skema database terpasang.\nTabel referensi awal terpasang."));
    EXPECT_EQ(installedFiles(), Schema::files());
    if (!onPostgres())
        EXPECT_TRUE(QFile::exists(appPath() + QStringLiteral("data/tavelka.db")));
}

TEST_F(CommandLineTest, InitDbThatCannotConnectSaysWhereAndFails)
{
    QFile notAFolder(appPath() + QStringLiteral("berkas"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const struct {
        ConnectionSettings settings;
        QString named;
    } cases[] = {
        {{QStringLiteral("127.0.0.1:1"), QStringLiteral("pajak"), QStringLiteral("kasir"), {}, {}},
         QStringLiteral("Server database 127.0.0.1 menolak koneksi pada port 1")},
        {{{}, {}, {}, {}, appPath() + QStringLiteral("berkas/data")},
         QDir::toNativeSeparators(appPath() + QStringLiteral("berkas/data/tavelka.db"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        ASSERT_EQ(saveConnectionSettings(c.settings, confIni()), QString());
        const Run r = run({QStringLiteral("--init-db")});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.errors.contains(c.named)) << r.errors.toStdString();
        EXPECT_TRUE(r.output.isEmpty()) << r.output.toStdString();
    }
}

} // namespace

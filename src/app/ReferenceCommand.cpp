/*
 * Runs the reference-table load from the command line without a display, and readies an embedded
 * database when the program starts. RunReferenceCommand sets up a core application, the shell
 * folders and the settings connection provider. It then reads the file named after the option,
 * hands it to LoadReferenceFile, turns a refusal or a database error into status 1, and closes
 * every connection before returning. PrepareEmbeddedDatabase acts only when the settings name no
 * host.
 */
#include "app/ReferenceCommand.h"

#include "app/UformUtama.h"
#include "office/ReferenceLoad.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "services/Settings.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
const char *const Option = "--load-reference";

void print(std::FILE *to, const QString &text) { std::fprintf(to, "%s\n", text.toLocal8Bit().constData()); }
} // namespace

int RunReferenceCommand(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitialiseShellFolders(QCoreApplication::applicationDirPath());
    InstallSettingsConnectionProvider();

    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QString::fromLatin1(Option));
    // value() gives an empty string past the end of the list, so an option with nothing after it
    // ends with status 2, like a following "--" option does.
    const QString file = arguments.value(at + 1);
    if (file.isEmpty() || file.startsWith(QStringLiteral("--"))) {
        print(stderr, QStringLiteral("Pemakaian: tavelka --load-reference <berkas>"));
        return 2;
    }
    int status = 0;
    try {
        QString loaded;
        // An empty refusal means the load went through, and `loaded` then holds the description
        // that is printed.
        const QString refusal = LoadReferenceFile(file, {}, &loaded);
        if (!refusal.isEmpty()) {
            print(stderr, refusal);
            print(stderr, QStringLiteral("Berkas referensi ditolak; tidak ada yang dimuat."));
            status = 1;
        } else {
            print(stdout, QStringLiteral("Tabel referensi diganti dari %1: %2.").arg(file, loaded));
        }
    } catch (const platform::db::DbError &e) {
        print(stderr, e.message());
        print(stderr, QStringLiteral("Tidak ada yang dimuat."));
        status = 1;
    }
    // Reached after success, refusal and a caught database error alike, so the connections are
    // closed before any of those statuses is returned.
    platform::db::Connection::closeAll();
    return status;
}

void PrepareEmbeddedDatabase()
{
    // A configured host means a server database, which gets its starter set from `--init-db`
    // instead.
    if (!loadConnectionSettings().host.trimmed().isEmpty())
        return;
    try {
        InstallStarterReferenceIfNew();
    } catch (const platform::db::DbError &e) {
        // The error is only printed and the start goes on.
        print(stderr, e.message());
    }
    // Runs after the try block whether or not the install threw, so the connection opened for it
    // is left closed.
    platform::db::Connection::record().disconnect();
}

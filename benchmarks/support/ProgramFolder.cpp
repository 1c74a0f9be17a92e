/*
 * Helpers for the program folder the benchmark and the generator work in. TakeFolderOptions strips
 * the folder options out of the arguments. PrepareFolder then makes the folder with its shipped
 * templates and, for a server, writes its conf.ini. UseFolder points the program's folders and
 * connections at it. EngineName reads the folder's conf.ini, and Thousands formats counts.
 */
#include "support/ProgramFolder.h"

#include "app/UformUtama.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>

#ifndef TAVELKA_SOURCE_DIR
#error "TAVELKA_SOURCE_DIR names the checkout (the shipped templates)"
#endif

namespace bench {

bool TakeFolderOptions(QStringList &arguments, FolderOptions *options, QString *problem)
{
    // Each known option is paired with the field it fills; when an option is repeated, its last
    // value wins.
    const struct {
        const char *name;
        QString *value;
    } known[] = {{"--folder", &options->folder},
                 {"--server", &options->server},
                 {"--database", &options->database},
                 {"--user", &options->user}};
    for (qsizetype i = 0; i < arguments.size();) {
        bool taken = false;
        for (const auto &k : known) {
            if (arguments[i] != QLatin1String(k.name))
                continue;
            if (i + 1 >= arguments.size()) {
                *problem = QStringLiteral("%1 needs a value").arg(QLatin1String(k.name));
                return false;
            }
            *k.value = arguments[i + 1];
            // The option and its value are removed and i stays put, so the next argument slides
            // into place. Unknown arguments are stepped over and left for the caller.
            arguments.remove(i, 2);
            taken = true;
            break;
        }
        if (!taken)
            ++i;
    }
    if (options->folder.isEmpty()) {
        *problem = QStringLiteral("--folder names the program folder (its conf.ini names the database)");
        return false;
    }
    // A user alone or a database alone is accepted; only a server without a database is refused.
    if (!options->server.isEmpty() && options->database.isEmpty()) {
        *problem = QStringLiteral("--server needs --database");
        return false;
    }
    return true;
}

QString PrepareFolder(const FolderOptions &options)
{
    const QString folder = QDir(options.folder).absolutePath() + QLatin1Char('/');
    const QString templates = folder + QStringLiteral("DataAplikasi/template/");
    if (!QDir().mkpath(templates))
        return QStringLiteral("cannot make %1").arg(templates);
    // The templates the program ships, as a new installation has them.
    const QDir shipped(QStringLiteral(TAVELKA_SOURCE_DIR "/DataAplikasi/template"));
    // Files already in the folder are kept and only absent ones are copied; a failed copy is not
    // reported.
    for (const QString &file : shipped.entryList(QDir::Files))
        if (!QFile::exists(templates + file))
            QFile::copy(shipped.filePath(file), templates + file);
    if (options.server.isEmpty())
        return {};
    ConnectionSettings s;
    s.host = options.server;
    s.database = options.database;
    // An empty user becomes postgres.
    s.user = options.user.isEmpty() ? QStringLiteral("postgres") : options.user;
    // Whatever saveConnectionSettings returns becomes the problem text.
    return saveConnectionSettings(s, folder + QStringLiteral("conf.ini"));
}

void UseFolder(const QString &folder)
{
    // Open connections are closed before the shell folders change, so none stays pointed at the
    // previous folder.
    platform::db::Connection::closeAll();
    InitialiseShellFolders(QDir(folder).absolutePath());
    InstallSettingsConnectionProvider();
}

QString EngineName(const QString &folder)
{
    const ConnectionSettings s = loadConnectionSettings(QDir(folder).absolutePath() + QStringLiteral("/conf.ini"));
    // A host of only spaces counts as none, so such a folder reads as SQLite.
    return s.host.trimmed().isEmpty() ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

QString Thousands(qint64 count)
{
    QString digits = QString::number(count);
    // Commas go in from the right every three digits: 1234567 gives 1,234,567, and 999 gets none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

} // namespace bench

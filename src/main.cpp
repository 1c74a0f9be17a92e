/*
 * Starts the program. It sets the application names and the Indonesian default locale, prepares
 * the shell folders and the settings-based connection provider, and then either installs the
 * schema and exits or runs the main window until the event loop ends.
 */
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Application.h"
#include "shell/Settings.h"
#include "shell/ShellState.h"
#include "shell/UformUtama.h"
#include "shell/udatamodul.h"

#include <QLocale>
#include <cstdio>

int main(int argc, char *argv[])
{
    platform::ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sim Tavelka Bentaran"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sim Tavelka Bentaran"));
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    InitialiseShellFolders(QCoreApplication::applicationDirPath());
    InstallSettingsConnectionProvider();

    // The exit code tells a calling script the outcome: 0 after the success message, 1 after the
    // database error's message.
    if (QCoreApplication::arguments().contains(QStringLiteral("--init-db"))) {
        // Installs the schema into the database that conf.ini names.
        try {
            platform::db::Connection::record().connect();
            std::puts("Skema database terpasang.");
            return 0;
        } catch (const platform::db::DbError &e) {
            std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
            return 1;
        }
    }

    Tformutama formutama;
    formutama.showMaximized();
    Tdm dm;
    const int result = app.exec();
    platform::db::Connection::closeAll();
    return result;
}

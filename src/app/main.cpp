#include "app/ReferenceCommand.h"
#include "app/UformUtama.h"
#include "office/ReferenceLoad.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "services/Program.h"
#include "services/Settings.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // --load-reference <file>: replaces the reference tables, without a display.
    if (IsReferenceCommand(argc, argv))
        return RunReferenceCommand(argc, argv);

    Program app(argc, argv);
    InitialiseShellFolders(QCoreApplication::applicationDirPath());
    InstallSettingsConnectionProvider();

    if (QCoreApplication::arguments().contains(QStringLiteral("--init-db"))) {
        // Installs the schema into the database that conf.ini names.
        try {
            platform::db::Connection::record().connect();
            std::puts("Skema database terpasang.");
            if (InstallStarterReferenceIfNew()) // a new database receives the starter reference set
                std::puts("Tabel referensi awal terpasang.");
            return 0;
        } catch (const platform::db::DbError &e) {
            std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
            return 1;
        }
    }

    PrepareEmbeddedDatabase(); // a new embedded database receives the starter reference set

    Tformutama formutama;
    formutama.showMaximized();
    Tdm dm;
    const int result = app.exec();
    platform::db::Connection::closeAll();
    return result;
}

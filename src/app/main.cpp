#include "app/ReferenceCommand.h"
#include "app/UformUtama.h"
#include "office/ReferenceLoad.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "services/Program.h"
#include "services/Settings.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Installs the schema into the database that conf.ini names.
int initDatabase()
{
    platform::db::Connection::record().connect();
    std::puts("Skema database terpasang.");
    if (InstallStarterReferenceIfNew()) // a new database receives the starter reference set
        std::puts("Tabel referensi awal terpasang.");
    return 0;
}

// The actions of the command line. Each runs without a display (no window is
// created) and ends with a status code: 0 when done; otherwise its message
// goes to the error output. A further action is one more row.
struct CommandLineAction {
    const char *option;
    int (*run)();
};
const CommandLineAction Actions[] = {
    {"--init-db", initDatabase},
};

const CommandLineAction *requestedAction(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const CommandLineAction &action : Actions)
            if (qstrcmp(argv[i], action.option) == 0)
                return &action;
    return nullptr;
}

void printError(const QString &message, const QString &detail = {})
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(detail));
}

int runAction(const CommandLineAction &action, int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    InitialiseShellFolders(QCoreApplication::applicationDirPath());
    InstallSettingsConnectionProvider();
    int result = 1;
    try {
        result = action.run();
    } catch (const platform::db::DbError &e) {
        printError(e.message(), e.detail());
    } catch (const std::exception &e) {
        printError(QString::fromUtf8(e.what()));
    }
    platform::db::Connection::closeAll();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // --load-reference <file>: replaces the reference tables, without a display.
    if (IsReferenceCommand(argc, argv))
        return RunReferenceCommand(argc, argv);

    if (const CommandLineAction *action = requestedAction(argc, argv))
        return runAction(*action, argc, argv);

    Program app(argc, argv);
    InitialiseShellFolders(QCoreApplication::applicationDirPath());
    InstallSettingsConnectionProvider();

    PrepareEmbeddedDatabase(); // a new embedded database receives the starter reference set

    Tformutama formutama;
    formutama.showMaximized();
    Tdm dm;
    const int result = app.exec();
    platform::db::Connection::closeAll();
    return result;
}

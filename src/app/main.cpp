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
#include <string>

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

void printError(const QString &message, const QString &detail = {})
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(detail));
}

// Runs an action on the database that conf.ini names, without a display.
int onDatabase(int argc, char *argv[], int (*run)())
{
    QCoreApplication app(argc, argv);
    InitialiseShellFolders(QCoreApplication::applicationDirPath());
    InstallSettingsConnectionProvider();
    int result = 1;
    try {
        result = run();
    } catch (const platform::db::DbError &e) {
        printError(e.message(), e.detail());
    } catch (const std::exception &e) {
        printError(QString::fromUtf8(e.what()));
    }
    platform::db::Connection::closeAll();
    return result;
}

int printHelp(int, char *[]);

// The actions of the command line. Each runs without a display (no window is
// created) and ends with a status code: 0 when done; otherwise its message
// goes to the error output. A further action is one more row.
struct CommandLineAction {
    const char *option;
    const char *argument; // " <berkas>" for an action that takes one
    const char *what;
    int (*run)(int argc, char *argv[]);
};
const CommandLineAction Actions[] = {
    {"--init-db", "", "memasang skema database (dan, ke database baru, tabel referensi awal)",
     [](int argc, char *argv[]) { return onDatabase(argc, argv, initDatabase); }},
    // Replaces the reference tables, without a display (app/ReferenceCommand.h).
    {"--load-reference", " <berkas>", "mengganti tabel referensi dengan isi berkas", RunReferenceCommand},
    {"--help", "", "menampilkan daftar perintah ini", printHelp},
};

// "tavelka [--init-db | --load-reference <berkas> | --help]"
std::string usage()
{
    std::string text = "tavelka [";
    for (const CommandLineAction &action : Actions)
        text += std::string(&action == Actions ? "" : " | ") + action.option + action.argument;
    return text + "]";
}

int printHelp(int, char *[])
{
    std::printf("Pemakaian: %s\n", usage().c_str());
    std::puts("Tanpa perintah, program dibuka dengan jendelanya. Perintah (tanpa layar):");
    for (const CommandLineAction &action : Actions)
        std::printf("  %-28s %s\n", (std::string(action.option) + action.argument).c_str(), action.what);
    return 0;
}

// The command line, read before any application object is made: the action
// asked for (none: the program with its windows), or why the line is refused.
struct CommandLine {
    const CommandLineAction *action = nullptr;
    std::string refusal;
};

// Qt's own options of the window system, which a desktop or a shortcut may
// give the program with its windows (a restored session passes -session):
// taken by the application object, never by an action.
bool isWindowSystemOption(const std::string &argument, bool *takesValue)
{
    static const char *const withValue[] = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                            "-style",    "-stylesheet",         "-session",       "-display",
                                            "-geometry", "-qwindowgeometry",    "-qwindowtitle",  "-qwindowicon"};
    static const char *const alone[] = {"-reverse", "-nograb", "-dograb", "-sync"};
    for (const char *option : withValue)
        if (argument == option)
            return *takesValue = true;
    *takesValue = false;
    for (const char *option : alone)
        if (argument == option)
            return true;
    return false;
}

CommandLine readCommandLine(int argc, char *argv[])
{
    CommandLine line;
    bool windowSystem = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (line.action) {
            line.refusal = "Argumen berlebih untuk " + std::string(line.action->option) + ": " + argument;
            break;
        }
        bool takesValue = false;
        if (isWindowSystemOption(argument, &takesValue)) {
            windowSystem = true;
            i += takesValue ? 1 : 0;
            continue;
        }
        for (const CommandLineAction &action : Actions)
            if (argument == action.option)
                line.action = &action;
        if (line.action && windowSystem) {
            line.refusal = "Perintah " + argument + " berjalan tanpa layar, tanpa pilihan layar";
            break;
        }
        if (!line.action) {
            line.refusal = "Perintah tidak dikenal: " + argument;
            break;
        }
        // The action's own argument; a missing one is the action's to refuse.
        if (*line.action->argument && i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
            ++i;
    }
    if (!line.refusal.empty())
        line.refusal += ". Pemakaian: " + usage();
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    // An option the program does not know ends it before any display is opened.
    const CommandLine line = readCommandLine(argc, argv);
    if (!line.refusal.empty()) {
        std::fprintf(stderr, "%s\n", line.refusal.c_str());
        return 2;
    }
    if (line.action)
        return line.action->run(argc, argv);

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

// tavelka-bench: times the main road of the office on generated databases,
// one program folder per engine, and prints one table (README.md, "An
// office-scale database"; docs/performance.md).
#include "office/MainRoad.h"
#include "platform/db/DbError.h"
#include "services/Program.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <cstdio>

namespace {

// Printed on standard error with exit code 2 in these cases: an unknown option, an option without
// a value, a count that is not a number, no folder, or fewer than one run.
const char Usage[] = "usage: tavelka-bench --folder DIR [--folder DIR ...] [--runs N] [--warmups N] [--only TEXT]\n"
                     "Each DIR is a program folder whose conf.ini names a database that tavelka-generate filled;\n"
                     "--only times the operations whose name holds TEXT.\n";

// The offscreen display says what it cannot do (raise a window); nothing a run needs to read.
void quietDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only messages that begin with this text are dropped; every other message goes on to Qt's
    // default output.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set only when none is chosen already, and before any application
    // object exists, so the windows need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // A start probe is recognised only in exactly this three-argument shape. It runs before the
    // Program object is built, and StartProbe also gets the raw argv.
    if (args.size() == 3 && args[0] == QLatin1String("--start-probe") && args[1] == QLatin1String("--folder")) {
        qInstallMessageHandler(quietDisplay);
        return bench::StartProbe(argc, argv, args[2]);
    }

    qInstallMessageHandler(quietDisplay);
    Program app(argc, argv);
    QStringList folders;
    bench::MainRoadOptions options;
    options.program = QCoreApplication::applicationFilePath();
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Every option takes the next argument as its value. An empty or absent value fails, and
        // the ++i at the loop's end skips over the value.
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = !value.isEmpty();
        if (args[i] == QLatin1String("--folder"))
            folders << QDir(value).absolutePath();
        else if (args[i] == QLatin1String("--runs"))
            options.runs = value.toInt(&ok);
        else if (args[i] == QLatin1String("--warmups"))
            options.warmups = value.toInt(&ok);
        else if (args[i] == QLatin1String("--only"))
            options.only = value;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "%s", Usage);
            return 2;
        }
        ++i;
    }
    if (folders.isEmpty() || options.runs < 1) {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }

    QVector<bench::Result> results;
    // Folders are timed in command-line order. The options carry over, with folder and engine set
    // anew for each. The first database error or other exception ends the program with exit 1, and
    // no table is printed.
    for (const QString &folder : folders) {
        options.folder = folder;
        options.engine = bench::EngineName(folder);
        try {
            results += bench::RunMainRoad(options);
        } catch (const platform::db::DbError &e) {
            std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(folder), qPrintable(e.message()), qPrintable(e.detail()));
            return 1;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(folder), e.what());
            return 1;
        }
    }
    std::printf("\n");
    // The table is printed only once every folder has run.
    bench::PrintTable(results);
    return 0;
}

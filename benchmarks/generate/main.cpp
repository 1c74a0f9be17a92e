// tavelka-generate: fills an empty database with an office of the default
// size (20,000 taxpayers and ten years of returns) or a smaller one. See
// README.md ("An office-scale database").
#include "generate/OfficeGenerator.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "support/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Printed on stderr after the specific problem whenever an argument cannot be read; both refusals
// exit with status 2.
const char Usage[] =
    "usage: tavelka-generate --folder DIR [--server HOST:PORT --database NAME [--user USER]]\n"
    "                        [--size default|small|TAXPAYERS] [--seed N] [--until YYYY-MM] [--conf-only]\n"
    "Fills the empty database that DIR/conf.ini names (the embedded DIR/DataAplikasi/tavelka.db when it\n"
    "names no host). With --server, DIR/conf.ini is first written to name that server database.\n";

// Serves as the generator's progress callback, and flushes each line so progress shows at once
// even when stdout is piped and fully buffered.
void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bench::FolderOptions folder;
    QString problem;
    if (!bench::TakeFolderOptions(args, &folder, &problem)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(problem), Usage);
        return 2;
    }
    bench::GeneratorOptions options;
    bool confOnly = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // The next argument, or empty at the end of the list. An empty value fails every option
        // that needs one: toInt and toULongLong set ok false, and "-01" alone is no valid date.
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = true;
        if (args[i] == QLatin1String("--size")) {
            // "small" gives 2000 and "default" 20000; anything else must parse as a positive
            // integer. So "--size 500" gives 500, while "--size 0" and "--size big" are refused.
            options.taxpayers = value == QLatin1String("small")     ? 2000
                                : value == QLatin1String("default") ? 20000
                                                                    : value.toInt(&ok);
            ok = ok && options.taxpayers > 0;
            ++i;
        } else if (args[i] == QLatin1String("--seed")) {
            options.seed = value.toULongLong(&ok);
            ++i;
        } else if (args[i] == QLatin1String("--until")) {
            // The month becomes its first day, as lastPeriod expects: "--until 2020-03" parses
            // "2020-03-01". A malformed month such as "2020-13" gives an invalid date and is
            // refused.
            options.lastPeriod = QDate::fromString(value + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
            ok = options.lastPeriod.isValid();
            ++i;
        } else if (args[i] == QLatin1String("--conf-only")) {
            confOnly = true;
        } else {
            ok = false;
        }
        // Exit status 2 marks unreadable arguments, and 1 marks a folder or generation failure.
        if (!ok) {
            std::fprintf(stderr, "cannot read %s %s\n%s", qPrintable(args[i]), qPrintable(value), Usage);
            return 2;
        }
    }
    // The folder is prepared before --conf-only returns, so that flag stops right after conf.ini
    // is set up and generates nothing.
    if (const QString failed = bench::PrepareFolder(folder); !failed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failed));
        return 1;
    }
    if (confOnly)
        return 0;

    bench::UseFolder(folder.folder);
    // The three-string arg fills %1 to %3 in one pass, so that a '%' inside a substituted string
    // is not taken as a later marker; the seed and engine then fill %4 and %5.
    print(QStringLiteral("Generating an office of %1 taxpayers, returns %2 to %3, seed %4, on %5")
              .arg(bench::Thousands(options.taxpayers), options.firstPeriod().toString(QStringLiteral("MM/yyyy")),
                   options.lastPeriod.toString(QStringLiteral("MM/yyyy")))
              .arg(options.seed)
              .arg(bench::EngineName(folder.folder)));
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    try {
        bench::GeneratedCounts counts;
        // A refusal and a thrown error both set status 1 without returning, so every outcome still
        // reaches closeAll.
        if (const QString refusal = bench::GenerateOffice(options, print, &counts); !refusal.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(refusal));
            status = 1;
        } else {
            // The elapsed milliseconds are divided down to whole seconds, so a 1,999 ms run
            // reports "Done in 1 s".
            print(QStringLiteral("Done in %1 s: %2 taxpayers, %3 returns and %4 reminder placeholders, %5 payments "
                                 "(%6 counter orders), %7 receipt rows, %8 underpayment assessments, %9 audit rows.")
                      .arg(clock.elapsed() / 1000)
                      .arg(bench::Thousands(counts.taxpayers), bench::Thousands(counts.returns),
                           bench::Thousands(counts.placeholders), bench::Thousands(counts.payments),
                           bench::Thousands(counts.orders), bench::Thousands(counts.receipts),
                           bench::Thousands(counts.assessments), bench::Thousands(counts.auditRows)));
        }
    } catch (const platform::db::DbError &e) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(e.message()), qPrintable(e.detail()));
        status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    // Runs on every path past argument parsing, including caught exceptions, before the
    // QCoreApplication is destroyed.
    platform::db::Connection::closeAll();
    return status;
}

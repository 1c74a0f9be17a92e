/*
 * Times operations and prints their results. Measure runs an Operation's untimed warmups, then its
 * timed runs, each followed by its bare SQL, and reduces the times to a median and a worst; a
 * DbError or any std::exception (Failed among them) ends the measuring and becomes the result's
 * failure text. A Result judges itself: per page when a page target and pages are set, otherwise
 * against its median target, plus the ratio to its bare SQL where that counts. PrintTable lists
 * every result and counts operation names once each, however many engines they ran on.
 */
#include "office/Measure.h"

#include "platform/db/DbError.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// Takes the times by value, so sorting leaves the caller's order alone; an even count averages the
// middle two, so {1,3,5,7} gives (3+5)/2 = 4.
double median(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    const qsizetype n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// One run: prepared, timed, taken back. The time in milliseconds.
double once(const std::function<void()> &prepare, const std::function<void()> &run, const std::function<void()> &after)
{
    if (prepare)
        prepare();
    QElapsedTimer clock;
    clock.start();
    run();
    // Nanoseconds divided by 1e6 keep fractions of a millisecond.
    const double time = clock.nsecsElapsed() / 1e6;
    if (after)
        after();
    return time;
}

// One decimal under 10 ms and none from there up: 3.14 prints "3.1", 12.6 prints "13".
QString ms(double value) { return QString::number(value, 'f', value < 10 ? 1 : 0); }

} // namespace

std::optional<double> Result::ratio() const
{
    // No bare run, or a bare median of zero, gives no ratio rather than a division by zero.
    if (!bareMedian || *bareMedian <= 0)
        return std::nullopt;
    return median / *bareMedian;
}

std::optional<double> Result::perPage() const
{
    if (pages <= 0)
        return std::nullopt;
    return median / pages;
}

bool Result::overTarget() const
{
    // A failed operation always counts as over target, whatever its times.
    if (!failure.isEmpty())
        return true;
    const std::optional<double> r = ratio();
    const std::optional<double> page = perPage();
    // The page target replaces the median target only when both it and a page count are set: 600
    // ms over 250 pages is 2.4 ms a page, under 3.
    const bool slow = targetMsPerPage > 0 && page ? *page > targetMsPerPage : median > targetMs;
    // With a 90 ms bare median, a 130 ms median gives a ratio of about 1.44, over 1.3, but only
    // where ratioCounts holds.
    return slow || (ratioCounts && r && *r > TargetRatio);
}

Result Measure(const Operation &op, const QString &engine, int runs, int warmups)
{
    Result result;
    result.name = op.name;
    result.engine = engine;
    result.note = op.note;
    result.targetMs = op.targetMs;
    result.ratioCounts = op.ratioCounts;
    result.targetMsPerPage = op.targetMsPerPage;
    // The operation's own count of runs wins over the benchmark's.
    result.runs = op.runs > 0 ? op.runs : runs;
    try {
        for (int i = 0; i < warmups; ++i) {
            once(op.prepare, op.run, op.after);
            if (op.bare)
                once(op.barePrepare, op.bare, op.bareAfter);
        }
        // The bare SQL runs after each timed run of the operation, so that the
        // two meet the machine (a shared host, other work) in the same state.
        QVector<double> times, bareTimes;
        for (int i = 0; i < result.runs; ++i) {
            times << once(op.prepare, op.run, op.after);
            if (op.bare)
                bareTimes << once(op.barePrepare, op.bare, op.bareAfter);
        }
        result.median = median(times);
        result.worst = *std::max_element(times.begin(), times.end());
        if (op.bare)
            result.bareMedian = median(bareTimes);
        // Read once, after the timed runs, so the count is that of the last run's document.
        if (op.pages)
            result.pages = op.pages();
    } catch (const platform::db::DbError &e) {
        result.failure = e.message();
    } catch (const std::exception &e) {
        result.failure = QString::fromStdString(e.what());
    }
    return result;
}

void PrintTable(const QVector<Result> &results)
{
    std::printf("%-52s %-10s %5s %9s %9s %9s %6s\n", "operation", "engine", "runs", "median", "worst", "bare SQL",
                "ratio");
    // An operation is over target when it misses either target on either engine.
    QStringList operations, missedOperations;
    // First pass: distinct names in first-seen order, and each name missed on any engine counted
    // once.
    for (const Result &r : results) {
        if (!operations.contains(r.name))
            operations << r.name;
        if (r.overTarget() && !missedOperations.contains(r.name))
            missedOperations << r.name;
    }
    for (const Result &r : results) {
        QString bare = QStringLiteral("-"), ratio = QStringLiteral("-");
        if (r.bareMedian)
            bare = ms(*r.bareMedian) + QStringLiteral(" ms");
        if (const std::optional<double> q = r.ratio())
            ratio = QString::number(*q, 'f', 2);
        const bool missed = r.overTarget();
        // A failed row prints its failure instead of timings, note and pages.
        if (!r.failure.isEmpty()) {
            std::printf("%-52s %-10s failed: %s\n", qPrintable(r.name), qPrintable(r.engine), qPrintable(r.failure));
            continue;
        }
        std::printf("%-52s %-10s %5d %6s ms %6s ms %9s %6s%s\n", qPrintable(r.name), qPrintable(r.engine), r.runs,
                    qPrintable(ms(r.median)), qPrintable(ms(r.worst)), qPrintable(bare), qPrintable(ratio),
                    missed ? "  over target" : "");
        if (!r.note.isEmpty())
            std::printf("    %s\n", qPrintable(r.note));
        if (const std::optional<double> page = r.perPage())
            std::printf("    %d pages, %s ms a page\n", r.pages, qPrintable(QString::number(*page, 'f', 2)));
    }
    std::printf("bench: %lld operations, %lld over target\n", static_cast<long long>(operations.size()),
                static_cast<long long>(missedOperations.size()));
    std::fflush(stdout);
}

} // namespace bench

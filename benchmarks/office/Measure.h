#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <stdexcept>

namespace bench {

// The targets of every operation: a median a clerk does not feel, and little
// more than the bare SQL of the same work. A report that reads an office's
// whole history has a second to its first page (ReportTargetMs) and no ratio:
// its grid and its first page are work of their own, not overhead.
constexpr double TargetMs = 100.0;
constexpr double ReportTargetMs = 1000.0;
constexpr double TargetRatio = 1.3;

// An operation that did not do what the clerk does (a box the clerk would
// not see, a row not stored): its timings mean nothing.
struct Failed : std::runtime_error {
    explicit Failed(const QString &why) : std::runtime_error(why.toStdString()) {}
};

// One operation a clerk waits for, as the benchmark times it.
struct Operation {
    QString name;
    // Before each run, not timed: open the window, type what the clerk types.
    std::function<void()> prepare;
    // What the clerk waits for, timed.
    std::function<void()> run;
    // After each run, not timed: close the window, take back what was stored.
    std::function<void()> after;
    // The same work as bare SQL on a plain connection: the statements sent
    // straight through the driver, every row and column read. Empty where
    // the operation sends no SQL.
    std::function<void()> bare;
    // Before each bare run, not timed.
    std::function<void()> barePrepare;
    // After each bare run, not timed: take back what it stored.
    std::function<void()> bareAfter;
    // What the table says under the operation's row.
    QString note;
    // Runs of this operation; 0 for the benchmark's number.
    int runs = 0;
    // The median this operation must stay under, and whether the ratio to
    // its bare SQL counts.
    double targetMs = TargetMs;
    bool ratioCounts = true;
};

struct Result {
    QString name, engine, note, failure;
    int runs = 0;
    double median = 0, worst = 0;
    double targetMs = TargetMs;
    bool ratioCounts = true;
    std::optional<double> bareMedian;

    std::optional<double> ratio() const;
    bool overTarget() const;
};

// Runs the operation `warmups` times untimed, then `runs` times timed (its
// prepare and after around each run), then its bare SQL as many times.
Result Measure(const Operation &operation, const QString &engine, int runs, int warmups);

// The table of the results, then "bench: N operations, M over target": N
// operations timed, M of them over either target on either engine (or failed).
void PrintTable(const QVector<Result> &results);

} // namespace bench

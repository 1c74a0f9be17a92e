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
// its grid and its first page are work of their own, not overhead. A whole
// document of hundreds of pages is held to a time per page (PageTargetMs),
// the rate of the daily receipts book.
constexpr double TargetMs = 100.0;
constexpr double ReportTargetMs = 1000.0;
constexpr double PageTargetMs = 3.0;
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
    // Set for a whole document: its pages, read after the timed runs; the
    // median divided by them must stay under targetMsPerPage instead of targetMs.
    std::function<int()> pages;
    double targetMsPerPage = 0;
};

struct Result {
    QString name, engine, note, failure;
    int runs = 0;
    double median = 0, worst = 0;
    double targetMs = TargetMs;
    bool ratioCounts = true;
    std::optional<double> bareMedian;
    int pages = 0; // of a whole document, else 0
    double targetMsPerPage = 0;

    std::optional<double> ratio() const;
    // The median per page of a whole document.
    std::optional<double> perPage() const;
    bool overTarget() const;
};

// Runs the operation `warmups` times untimed, then `runs` times timed (its
// prepare and after around each run), then its bare SQL as many times.
Result Measure(const Operation &operation, const QString &engine, int runs, int warmups);

// The table of the results, then "bench: N operations, M over target": N
// operations timed, M of them over either target on either engine (or failed).
void PrintTable(const QVector<Result> &results);

} // namespace bench

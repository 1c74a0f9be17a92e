#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace bench {

// The office the generator makes. The same options give the same office,
// row for row: every choice comes from the seed.
struct GeneratorOptions {
    int taxpayers = 20000;
    quint64 seed = 16;
    // The last tax period with returns (its first day); the returns run for
    // `years` years up to it, and the office's "today" is the 11th of the
    // month after it (a working day after the deadline of the 10th).
    QDate lastPeriod = QDate(2026, 11, 1);
    int years = 10;

    QDate firstPeriod() const { return lastPeriod.addMonths(1 - 12 * years); }
    QDate today() const { return lastPeriod.addMonths(1).addDays(10); }
};

// What the generator wrote, by kind of row.
struct GeneratedCounts {
    qint64 taxpayers = 0, returns = 0, placeholders = 0, payments = 0, orders = 0, receipts = 0, assessments = 0,
           auditRows = 0;
};

using ProgressLine = std::function<void(const QString &line)>;

// Fills the empty database of conn_record (the schema is installed at its
// first connection) with an office: the starter reference set, districts and
// villages, a few operators, the taxpayers, ten years of monthly returns of the
// five monthly taxes, their payments (counter orders that the bank validated
// and booked, and transfers) with their receipt rows and audit rows, and a few
// hundred underpayment assessments. Amounts come from the program's rules:
// the return computation, the payment charges and the receipt rows. Rows go
// in bulk, period by period, one transaction a period. Returns the refusal
// (the database is not empty), empty when done. Throws DbError.
QString GenerateOffice(const GeneratorOptions &options, const ProgressLine &progress, GeneratedCounts *counts);

} // namespace bench

#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Taking letter numbers from the database. A letter of a new number takes it
// inside the transaction that stores the letter: the begin of that
// transaction waits for another workstation's save, and a unique index on
// the number column (per table and year, or per tax kind and year) refuses a
// number stored twice all the same.
namespace assessments {

// Where the numbers of one kind of letter run: the table, its number column,
// its year column and the year, and further columns that split the sequence
// (the tax kind of the overpayment assessments).
struct DocumentNumbering {
    QString table;        // "sptht", "reflebihbayar"
    QString numberColumn; // "NOKB"
    QString yearColumn;   // "THP"
    int year = 0;         // two digits (2024 is 24)
    QList<QPair<QString, QVariant>> scope;
};

// The number the next letter of the sequence takes (NextDocumentNumber of the
// numbers in use), read on conn_record: inside the save's transaction it is
// the number to store, outside it only a proposal. Throws DbError.
qint64 TakeDocumentNumber(const DocumentNumbering &numbering);

// True when a letter of the sequence holds the number.
bool DocumentNumberInUse(const DocumentNumbering &numbering, qint64 number);

} // namespace assessments

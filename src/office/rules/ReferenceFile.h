#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The reference file of an office: its budget accounts ("tblrek"), business
// types ("tabbdu"), streets, duty rates, billboard rates and weights, the
// billboards' dismantling classes and the groundwater tiers, components and
// classes, as text that a clerk edits and checks (docs/reference-files.md).
//
//     [tblrek]
//     URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;PCT;NOPD;SATUAN
//     1;20;1;20;26;0;0;4;1;1;1;0;0;Pajak Hotel;10;;
//
// A section per table: its name in brackets, a header line naming every column
// of the table (in any order), then one row per line, values separated by ";".
// A value may stand in quotation marks (then it may hold ";", and "" is one mark).
// Blank lines and lines starting with "#" are skipped. A file holds any of the
// sections, at least one; each replaces its table whole. The file is read
// whole: any problem refuses all of it.
namespace referencefile {

enum class Kind { Integer, Decimal, Text };

struct Column {
    QString name;
    Kind kind;
    bool required;
    // Text: the most characters; Decimal: the most digits before the point.
    int width;
    // Decimal: the most digits after the point.
    int scale = 0;
    // Text: the only values allowed (names of columns that another table
    // reads by name), matched without regard to case and stored as spelled
    // here; empty: any text.
    QStringList allowed = {};
};

// Rows of one table that must find a row of another: `columns` of this table
// equal `targetColumns` of `target`.
struct Link {
    QString target;
    QStringList columns, targetColumns;
    QString what; // "rekening"
};

struct Row;
struct Problem;

struct Table {
    QString name;    // "tblrek"
    QString keyWhat; // what the key names, in messages: "kode rekening"
    QList<Column> columns;
    QStringList key; // empty: the table has no key
    QList<Link> links;
    int maxRows = 0; // the most rows the table may hold; 0: any number
    // Checks the rows of a section as a whole (the volume tiers), once every
    // row was read without a problem.
    void (*checkRows)(const Table &table, const QList<Row> &rows, QList<Problem> &problems) = nullptr;

    int columnIndex(const QString &column) const;
    // The values of some columns of a row joined with "." (an account code).
    QString joined(const Row &row, const QStringList &columns) const;
};

// The tables a reference file holds, in the order they are replaced.
const QList<Table> &Tables();

// One row: its line in the file and its values in the order of the table's
// columns (an Integer as qlonglong, a Decimal as its plain text "2.5", a Text
// as QString; an empty value as a null QVariant).
struct Row {
    int line;
    QVariantList values;
};

struct Section {
    const Table *table;
    int line;
    QList<Row> rows;
};

// A reason to refuse the file, at a line (0: the file as a whole).
struct Problem {
    int line;
    QString reason;
    bool operator==(const Problem &) const = default;
};

struct Contents {
    QList<Section> sections; // in the order of Tables()
    QList<Problem> problems; // empty when the file can be loaded
};

// Reads and checks a whole file (UTF-8, with or without a byte-order mark).
Contents Parse(const QByteArray &bytes);

// The problems as "file:line: reason" lines ("file: reason" for the whole file).
QString Describe(const QString &fileName, const QList<Problem> &problems);

} // namespace referencefile

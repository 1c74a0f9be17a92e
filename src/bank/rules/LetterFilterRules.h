#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The filters of the guarantee and asset-rent lists and letters, without
// widgets or SQL.
namespace bank {

// A row of date pickers, each with its tick box: the year, the month and
// the day pickers' dates and which boxes are ticked.
struct TickedDate {
    QDate year, month, day;
    bool yearTicked = false, monthTicked = false, dayTicked = false;
};

// What a row of pickers compares: the finest ticked box decides which parts,
// and takes the values of the coarser pickers of its row whether or not their
// boxes are ticked. A year before 2000 alone compares nothing.
struct DateFilter {
    std::optional<int> year; // the year minus 2000, as the tables keep it
    std::optional<int> month, day;
};
DateFilter FilterOfTickedDate(const TickedDate &picked);

// The header of a list: the day, month and four-digit year of the picked
// date, each without leading zero when its own box is ticked, else empty.
struct DateHeader {
    QString tanggal, bulan, tahun;
};
DateHeader HeaderOfTickedDate(const TickedDate &picked);

// A number typed into a filter field: nothing for an empty text, the number
// for digits alone (leading and trailing blanks aside); refused for anything
// else (a sign, a letter, a point, more than nine digits).
struct TypedNumber {
    std::optional<qint64> number;
    bool refused = false;
};
TypedNumber ReadFilterNumber(const QString &text);

// The billboard kinds of the list "Jenis Reklame": I, T, M, S, B, U, R, F, P.
QStringList BillboardKinds();
// The kind typed or chosen, trimmed and in upper case; nothing for an empty
// text; a refusal for a text outside the list.
struct TypedKind {
    std::optional<QString> kind;
    QString refusal;
};
TypedKind ReadBillboardKind(const QString &text);

} // namespace bank

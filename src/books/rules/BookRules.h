#pragma once

#include <QDate>
#include <QString>

// The treasurer's receipts book of one tax kind (AYT).
namespace books {

// The title of the book: "HOTEL", "RUMAH MAKAN", "HIBURAN", "REKLAME",
// "PARKIR", "AIR TANAH", "BURUNG WALET", "BPHTB", "ASET"; empty for any other kind.
QString BookTitle(int taxKind);
// The template: "buku_penerimaanbphtb.fr3" for the land and building
// acquisition duty (11), with the areas and sale value of its returns;
// "buku_penerimaan.fr3" for every other kind.
QString BookTemplate(int taxKind);
// True for the land and building acquisition duty.
bool IsDutyBook(int taxKind);

// The booking date of a receipt as one number, computed from its columns
// THSET (year minus 2000), BLSET and HRSET: THSET * 10000 + BLSET * 100 + HRSET
// (240305 for 5 March 2024), so that a range of days is a range of numbers.
int DateKey(const QDate &date);

// The days a book can cover: the booking year is kept in two digits.
inline const QDate FirstBookDay(2000, 1, 1);
inline const QDate LastBookDay(2099, 12, 31);

} // namespace books

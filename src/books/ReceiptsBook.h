#pragma once

#include "platform/db/BoundStatement.h"

#include <QDate>
#include <QDateTime>

// The treasurer's receipts book of one tax kind: every receipt booked in
// "seto" for the tax on a day or on each day of a range, read by the book
// templates as "frxDBDataset1" (rows) and "frxDBvDataset" (header).
namespace books {

// The rows of the book of tax kind `taxKind` (AYT) for the days `first` to
// `last`: the principal rows on the tax's own account (PJK 1, AYT the kind)
// and every PJK 4 row whose JEN is the kind (interest AYT 6, penalty AYT 7),
// without the treasurer's deposits (KDBANK 20) and the rows without an
// account (PEND 0). Every receipt row is listed once, even two equal in every
// printed column. A receipt is placed by its booking date as a number
// (DateKey of THSET, BLSET, HRSET, which the schema indexes); a row whose
// columns form no real date is left out. Columns: THSET, BLSET, HRSET, THP,
// BLP, HRP, NOSSP, PEND, PAD, PJK, AYT, JEN, SUB, BNAMA (the taxpayer's name;
// without a taxpayer row or name, the row's KET), BAL, GOL, BKEC, BKEL (empty
// without a taxpayer row), NOPOK, RPSet, NMSU, NMREK (the account's name);
// for the land and building acquisition duty also LUAST, LUASB and NJOPT of
// its return ("spttb") and NMSU "SPTPD" for a monthly period, "SKPDKB"
// otherwise. Ordered by NOSSP, NOPOK, PEND, PAD, PJK, AYT, JEN, BKEC, BKEL.
platform::db::BoundStatement ReceiptsBookRows(int taxKind, const QDate &first, const QDate &last);

// The receipts of the tax kind that the book of these days leaves out because
// their booking date is no real date (31 February, month 13, day 0) although
// its number lies between the days' numbers.
int ReceiptsSkippedForBrokenDate(int taxKind, const QDate &first, const QDate &last);

// The header row: bulanini and sd_bulanini empty, bulanstr the day shown (the
// day of a day book, the first day of a range) and tglcetak_pnjng the print
// date, both as LongDate; tglcetak the print date as dd/MM/yyyy; judul BookTitle.
platform::db::BoundStatement ReceiptsBookHeader(int taxKind, const QDate &shownDay, const QDate &printed);

} // namespace books

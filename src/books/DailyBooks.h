#pragma once

#include "books/rules/ReceiptRules.h"
#include "platform/db/BoundStatement.h"

#include <QDate>

// The statements of the treasurer's daily books over the booked receipts of
// "seto". Each book is one statement placed on the indexed booking-date number
// (books::sql::BookedIn), with the account names joined once; the rows go to
// the main window's ZQreport and the one-row header to ZQvreport.
namespace books {

// The deposit note ("cetakstsbank.fr3").
// The tax accounts (JEN 0) with receipts booked on the day on a row of PJK
// other than 4 or of JEN 0, matched on the account's parts; the accounts of
// interest, penalties and asset rents (PJK 4) with receipts on the day, on
// all five parts. Columns PEND, PAD, PJK, AYT, JEN, nmrek; in account order.
platform::db::BoundStatement TaxNoteAccounts(const QDate &day);
platform::db::BoundStatement PenaltyNoteAccounts(const QDate &day);
// One row, "setoran": the sum of RPSET of the rows of the day that count in
// the note (CountsInTaxNote, CountsInPenaltyNote); NULL when none does.
platform::db::BoundStatement TaxNoteSum(const QDate &day, const AccountParts &taxAccount);
platform::db::BoundStatement PenaltyNoteSum(const QDate &day, const AccountParts &account);
// The header from "variable": ayat (AccountText), namaoperator (the operator
// on a tax note, empty on a penalty note, so that one template prints both),
// namarekening, tanggalsetor (LongDate), tambahan (empty).
platform::db::BoundStatement DepositNoteHeader(const QDate &day, const AccountParts &account, bool taxAccount,
                                               const QString &accountName, const QString &operatorName);

// The bank's daily report ("laporanharianpenerimaanbpd.fr3"): the bank
// receipts (IsBankReceipt) of the day; for a teller (not empty) only the rows
// that the teller's validation stamped (KET beginning with the stamp's
// prefix, the name taken literally). Every column of "seto", then PEND, PAD,
// PJK, AYT, JEN again, RPSET_1 (0 for a row booked without its principal,
// otherwise RPSET) and NMREK; in account order.
platform::db::BoundStatement BankReceiptsRows(const QDate &day, const QString &teller);
// What the teller's validation stamp begins with: "BPDB", two blanks, the
// name, two blanks (bank::OperatorBankStamp).
QString TellerStampPrefix(const QString &teller);
// The header from "dual": namaoperator (the teller), tglset (LongDate), bulan (MonthName).
platform::db::BoundStatement BankReceiptsHeader(const QDate &day, const QString &teller);

// The general cash book ("BUKU KAS UMUM HARIAN.fr3") of a day or a month:
// every receipt on an account (PEND not 0), the taxpayer joined on the number
// alone, BNAMA "PBB" without a taxpayer name. Columns THSET, BLSET, HRSET,
// NOPOK, THP, BLP, HRP, NOSSP, PEND, PAD, PJK, AYT, JEN, SUB, BNAMA, PR, GOL,
// BKEC, BKEL (with PR the field NPWPD of the print), RPSet; in the order of
// booking date and account.
platform::db::BoundStatement CashBookRows(const BookingPeriod &period);

// The daily recap per tax ("BUKU REKAPITULASI PENERIMAAN HARIAN PENGELOLAAN
// KEUANGAN.fr3"): one row per booking day of the month that has receipts of
// taxpayers (NOPOK not 0): HRset, BLset, THset and the column pair of each of
// RecapKinds() (RecapPrincipal, RecapInterestAndPenalty summed over the day).
platform::db::BoundStatement DailyRecapRows(const QDate &month);
// The header from "dual": tahun (four digits), bulan (MonthName), berdasar "JIN".
platform::db::BoundStatement DailyRecapHeader(const QDate &month);

// The taxpayers' receipts list ("daftar setoran harian.fr3") of the period:
// the receipts on an account (PEND not 0) that ListedInReceiptsList, the
// taxpayer joined on number, group and kind. Columns THSET, BLSET, HRSET,
// THP, BLP, HRP, NOSSP, PEND, PAD, PJK, AYT, JEN, SUB, BNAMA (PayerName), BAL,
// PR, GOL, BKEC, BKEL, NOPOK (with them the field NPWPD of the print), NMSU (ReceiptsListLabel), BUSKP, RPSet
// (ReceiptsListAmount), NMREK; in the order of account and taxpayer.
platform::db::BoundStatement ReceiptsListRows(const BookingPeriod &period);
// The header from "dual": TGLset (ReceiptsListDay).
platform::db::BoundStatement ReceiptsListHeader(const QString &year, const QString &month, const QString &day);

} // namespace books

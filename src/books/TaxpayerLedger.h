#pragma once

#include "books/rules/ReceiptRules.h"
#include "platform/db/BoundStatement.h"

#include <QString>

// The statements of the taxpayer ledgers: one taxpayer's year of one tax kind,
// what was assessed against what was received. Each is one statement on the
// receipts' taxpayer index ("seto" by NOPOK and THP).
namespace books {

// The ledger's tax-kind title: "HOTEL", "RUMAH MAKAN", "HIBURAN", "PARKIR",
// "AIR BAWAH TANAH", "BPHTB", "SEWA ASET"; empty for any other kind.
QString LedgerTitle(int taxKind);
// The ledger's template by the first printed row's month: "PAJAK WP
// PERTAHUNv3.fr3" for a yearly row (0 or empty), "PAJAK WP PERTAHUNv2.fr3" otherwise.
QString LedgerTemplate(const QVariant &firstMonth);

// What the current ledger reads: the taxpayer, the budget year (year minus
// 2000), the tax kind's account (PEND, PAD, PJK, AYT) and its return table.
struct LedgerKey {
    qint64 nopok = 0;
    int year = 0;
    AccountParts kind;
    QString table;
};
// The current ledger: the receipts of the year that pay a return row of the
// taxpayer (part A, no instalment or underpayment mark), each instalment of
// the year on the kind's account with its receipts, joined on the
// instalment's number and period (part B; an instalment without a receipt
// once, with empty receipt columns), and the underpayment receipts of an
// assessed return row (part C; an advertisement row's tax 0). Every receipt
// row once. Columns THSKP, BLSKP, HRSKP, THP, BLP, HRP, KE, NOPOK, NOSSP,
// THSET, BLSET, HRSET, PEND, PAD, PJK, AYT, JEN, PAJAK, AYSU, NMSU, RPSET,
// NOSKP, then PAJAKDOK: the document's tax on its first row, 0 on its other
// receipts, so that a sum counts each document once. `forPrint`: BLP 0 for
// an empty month, ordered by THP, NMSU, BLP, HRP, KE; otherwise by THP, BLP,
// HRP, KE.
platform::db::BoundStatement CurrentLedgerRows(const LedgerKey &key, bool forPrint);
// The taxpayer's row of the register.
platform::db::BoundStatement LedgerTaxpayer(qint64 nopok);
// The print's header: Namap, Namabu, Alamatp, Alamatbu, bkec, bkel, gol of
// the taxpayer, judul (LedgerTitle) and tglskrng (LongDate of `today`).
platform::db::BoundStatement CurrentLedgerHeader(qint64 nopok, int taxKind, const QDate &today);

// The older ledger: every column of the taxpayer's return rows of the year
// and of the register, and jumlah: the sum of the instalment and
// underpayment receipts of each row (NULL without one). `forPrint` orders by
// entry date, then period.
platform::db::BoundStatement OlderLedgerRows(const LedgerKey &key, bool forPrint);
// The older ledger's header: judul and berdasar ("JIN").
platform::db::BoundStatement OlderLedgerHeader(int taxKind);

} // namespace books

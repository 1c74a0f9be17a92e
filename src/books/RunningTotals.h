#pragma once

#include "books/rules/Realisation.h"
#include "platform/db/BoundStatement.h"

#include <QDate>

namespace platform::db {
class Query;
}

// The statements of the treasurer's periodic reports: the receipts or
// deposits of "seto" per account, split three ways around a chosen day of a
// month or month of a year (SplitAt) by conditional sums in one grouped
// statement placed on the indexed booking-date number, the account names and
// the yearly targets (YearlyTarget) joined once to the grouped rows.
namespace books {

// Where the split stands: a day within its month (HRSET) or a month within its year (BLSET).
enum class SplitBy { DayOfMonth, MonthOfYear };
// The names of the three sums: in the period, before it, up to it.
struct SplitNames {
    QString inPeriod, before, upTo;
};

namespace sql {
// The three sums of s.RPSET as result columns, the chosen unit bound into `st`.
QString RunningSums(platform::db::BoundStatement &st, SplitBy by, int chosen, const SplitNames &names);
// The condition that the "up to" sum is above 0 (for a HAVING).
QString UpToAboveZero(platform::db::BoundStatement &st, SplitBy by, int chosen);
// The targets of a budget year (year minus 2000) as a derived table: PEND,
// PAD, PJK, AYT (and JEN for TargetScope::Account) and TARGETANGGARAN, the
// rule of YearlyTarget.
QString TargetsOfYear(platform::db::BoundStatement &st, int year, TargetScope scope);
} // namespace sql

// The targets of a budget year on their own (TargetsOfYear), in account order.
platform::db::BoundStatement TargetsOfYear(int year, TargetScope scope);

// Deposits to the bank ("laporan setoran ke bank bendahara penerimaan.fr3"):
// the treasurer's deposits (KDBANK 20) on tax accounts (JEN 0) of the day's
// month per account: PEND, PAD, PJK, AYT, JEN, HARI_INI, SD_HARILALU,
// SD_HARIINI, NMREK; every account with a deposit in the month.
platform::db::BoundStatement DepositsToBankRows(const QDate &day);
// The header: TGLset ("dd-MM-yy").
platform::db::BoundStatement DepositsToBankHeader(const QDate &day);

// The daily attachment ("LAMPIRAN LAPORAN HARIAN.fr3"): the receipts of the
// day's month per account, as the deposits above; accounts with receipts up
// to the day.
platform::db::BoundStatement DailyAttachmentRows(const QDate &day);
// The monthly attachment ("LAMPIRAN LAPORAN BULANAN.fr3"): the receipts of the
// year per account: BULAN_INI, SD_BULANLALU, SD_BULANINI, NMREK and the
// account's TARGETANGGARAN of the year; accounts with receipts up to the month.
platform::db::BoundStatement MonthlyAttachmentRows(const QDate &month);
// The header of both: TGLset ("dd-MM-yy") and TGLsetSTR (LongDate).
platform::db::BoundStatement AttachmentHeader(const QDate &date);

// The daily realisation ("laporan realisasi penerimaan.fr3"): the receipts of
// the day's month per account, with or without a taxpayer: PEND, PAD, PJK,
// AYT, JEN, HARI_INI, SD_HARILALU, SD_HARIINI, NMREK; every account with a
// receipt in the month.
platform::db::BoundStatement DailyRealisationRows(const QDate &day);
// The header: bulan (MonthName), tahun, tanggal (two digits), nmrek (empty).
platform::db::BoundStatement DailyRealisationHeader(const QDate &day);

// The regional taxes against their targets ("Laporan realisasi penerimaan
// Pembukuan.fr3"): the treasurer's deposits of the year on the taxes (PJK 1)
// without asset rents, per tax kind (PEND, PAD, PJK, AYT): bulanini,
// sd_bulanlalu, sd_bulanini, TARGETANGGARAN (every sub-account's target of
// the year), nmrekening and rekening (the kind's account, JEN 0, its eleven
// parts joined by "."); in the order of the kind.
platform::db::BoundStatement RegionalTaxRows(const QDate &month);
// The header from "variable": bulan, tahun, tanggal (LongDate of `today`), sd_bulanini (empty).
platform::db::BoundStatement RegionalTaxHeader(const QDate &month, const QDate &today);

// The percentage realisation of one tax kind ("persentase_realisasi_
// penerimaan_pajak_hotel(OK).fr3"): the receipts of the year on the kind's
// sub-accounts: PEND, PAD, PJK, AYT, JEN, BULAN_INI, SD_BULANLALU,
// SD_BULANINI, NMREK, TARGETANGGARAN; sub-accounts with receipts up to the month.
platform::db::BoundStatement PercentageRows(const QDate &month, const AccountParts &kind);
// The rows of PercentageRows as read, with the month's and the running
// receipts as a percentage of the target (PercentOfTarget; NULL without a
// target): PERSEN_BULAN_INI, PERSEN_SD_BULANINI. The rows and their
// percentages come from one reading, so they agree.
platform::db::BoundStatement WithPercentages(const platform::db::Query &rows);
// The header: bulanini, bulanstr, sd_bulanlalu, sd_bulanini, each empty.
platform::db::BoundStatement PercentageHeader();

// The accounts the subsidiary ledger and the percentage report offer: the tax
// accounts (JEN 0, AYT not 0, PJK not 4, PAD not 2) and the asset-rent
// account (PJK 4, AYT 23), one per five-part code, by AYT and then the whole
// account: PEND, PAD, PJK, AYT, JEN, NMREK.
platform::db::BoundStatement LedgerAccounts();

// The subsidiary ledger ("buku pembantu per rincian obyek penerimaan.fr3"):
// one row, the year's deposits on the account (PEND, PAD, PJK, AYT) split by
// the month: bulanini, sd_bulanlalu, sd_bulanini; NULL without a deposit.
platform::db::BoundStatement SubsidiaryTotals(const QDate &month, const AccountParts &account);
// The deposits of the month on the account, with their taxpayer where the
// register has one: THSET, BLSET, HRSET, THP, BLP, HRP, NOSSP, PEND, PAD, PJK,
// AYT, JEN, SUB, (BNAMA, BAL for the asset-rent account), GOL, NOPOK, BKEC,
// BKEL, RPSet, NMSU, NMREK, then every column of "seto"; by booking date.
platform::db::BoundStatement SubsidiaryRows(const QDate &month, const AccountParts &account);
// The guarantee ledger: the same over the booked guarantee receipts
// ("setjabong"), every account, the rows of the month also of the tax period
// of that month; NMREK "Jabong".
platform::db::BoundStatement GuaranteeTotals(const QDate &month);
platform::db::BoundStatement GuaranteeRows(const QDate &month);
// The header from "variable": bulanini, bulanstr (MonthName), sd_bulanlalu,
// sd_bulanini, the amounts as texts (empty when NULL).
platform::db::BoundStatement SubsidiaryHeader(const QDate &month, const QVariant &inMonth, const QVariant &before,
                                              const QVariant &upTo);

// The detailed realisation: the account list (URS .. JEN of "REFREKENINGPAD",
// refrekening_nama, refrekening_kode) by code, and the deposits of the year
// per tax kind (PEND, PAD, PJK, AYT; bulanini, sdbulanlalu, sdbulanini).
platform::db::BoundStatement DetailedAccounts();
platform::db::BoundStatement DepositsPerTaxKind(const QDate &month);

} // namespace books

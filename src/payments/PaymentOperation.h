#pragma once

#include "payments/rules/PaymentCharges.h"

#include <QDate>
#include <QString>
#include <optional>

namespace platform::db {
class Query;
}

namespace payments {

// The return row a payment pays: its table and key (HRP 0 for a monthly return).
struct ReturnKey {
    QString table;
    qint64 nopok = 0;
    int thp = 0; // year minus 2000
    int blp = 0;
    int hrp = 0;
};

// A payment of a return or an assessment as the clerk gave it.
struct Payment {
    ReturnKey row;
    Basis basis = Basis::Sptpd;
    Channel channel = Channel::Counter;
    // The number of the payment slip (SSPD): the row's NOSSP, for an
    // underpayment assessment its own NOSKB. Required.
    QString slipNumber;
    // The number of a tax bill's slip (NOSSTP); optional.
    QString billSlipNumber;
    // The day the slip was entered: the row's payment and entry date. Required.
    QDate slipEntryDate;
    // The day of the payment (the counter's day; a transfer's receipt date,
    // the day it counts in the books). Required.
    QDate receiptDate;
    // The date an assessment's late penalty is counted to.
    QDate penaltyDate;
    // The amount the clerk received; it must be the payment's total.
    Money paid;
};

// What a stored payment booked.
struct BookedPayment {
    Charges charges;
    QString accountName;
};

// Pays the row, in one transaction: the charges are computed from the row as
// stored; the payment columns of the row are set by a conditional update that
// must change exactly this one unpaid row (the slip number, payment dates and
// principal in NOSSP, THSSP.., THESSP.., RPSSP; an underpayment assessment
// only its own NOSKB and RPSKB, so an earlier payment of the tax stays as it
// was); then the counter's payment order (one "setbpd" row) or the transfer's
// receipt rows ("seto": interest, penalty, principal); then the audit row.
// Returns the refusal shown to the clerk (nothing stored), empty when stored;
// `booked` receives what was booked. Throws DbError on a database fault.
QString PayReturn(const Payment &payment, BookedPayment *booked = nullptr);

// The refusals of a payment, as the windows show them.
namespace refusal {
inline const QString RowNotFound = QStringLiteral("Referensi belum terdaftar...!!!");
inline const QString TaxpayerNotFound = QStringLiteral("Referensi Data WP Tidak Ada...!!!");
inline const QString AlreadyPaid = QStringLiteral("Data SSPD sudah pernah di inputkan...!!!");
inline const QString UnderpaymentAlreadyPaid = QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!");
inline const QString NotAssessed = QStringLiteral("SKPD Belum ada Ketetapan, Belum bisa Entry Penyetoran");
inline const QString RestaurantTurnover = QStringLiteral("Omset Rumah makan dibawah 5.000.000.");
inline const QString NoDueDate = QStringLiteral("Tanggal Jatuh Tempo Belum Ada, Denda Tidak Dapat Dihitung...!!!");
inline const QString NoSlipNumber = QStringLiteral("No SSPD Harap Disi Dulu...!!!");
inline const QString NoSlipEntryDate = QStringLiteral("Tanggal Entry SSPD Harap Diisi Dulu...!!!");
inline const QString NoReceiptDate = QStringLiteral("Tanggal Setor Harap Diisi Dulu...!!!");
inline const QString AmountMismatch = QStringLiteral("Jumlah Disetor Tidak Sama Dengan Total Setoran...!!!");
inline const QString UnknownTable = QStringLiteral("Tabel SPT Tidak Dikenal...!!!");
} // namespace refusal

// What the return row holds of the documents a payment can pay (the row is
// the current row of a dataset opened on the return table).
DocumentAmounts DocumentAmountsOf(const platform::db::Query &row);
// True when the row's underpayment assessment is paid: its own payment column
// RPSKB is set, or an underpayment order ("setbpd") or principal receipt
// ("seto") of the same period, location and tax account exists.
bool UnderpaymentPaid(const ReturnKey &key, const platform::db::Query &row);
// What was booked for the document of a paid row: its payment order of the
// same account, else its receipt rows; nothing when neither is found.
std::optional<Charges> BookedCharges(const ReturnKey &key, Basis basis, const platform::db::Query &row);
// True for a name of a return table ("sptht", "sptibt", ...), the only names
// that are written into the payment statements.
bool IsReturnTableName(const QString &table);

} // namespace payments

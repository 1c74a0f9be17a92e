#pragma once

#include "services/ReturnEntry.h"

#include <QString>

namespace platform::db {
class Query;
}

// The administrator's corrections of one return row: each is one transaction
// that reads the row again under lock, checks it, changes exactly the rows it
// means by statements that carry their own conditions, and writes its audit
// row; a refusal or a fault leaves everything as it was. Each returns the
// refusal shown to the administrator, empty when done, and throws DbError on
// a database fault.
//
// The payment of a return is its own: the orders ("setbpd") and receipts
// ("seto") of its taxpayer, period, day and location, under its tax's
// principal account or the interest and penalty accounts of its tax (PJK 4,
// AYT 6 and 7, JEN the tax's AYT), without a payment kind. An underpayment
// assessment's payment is the same rows with the payment kind "K" (in either
// case). Another tax's payment, a tax bill or an instalment of the same
// period is never touched.
namespace corrections {

extern const QString RowGone;              // "Data tidak ditemukan"
extern const QString RowLocked;            // "Data Tidak Dapat Diubah...!!!"
extern const QString NoSlipNumber;         // "Data Tidak Dapat Diubah, NOSSP Masih Kosong...!!!"
extern const QString ReceiptsBooked;       // the order is validated: the receipts' reversal is the way
extern const QString UnderpaymentPaid;     // "SKPDKB sudah pernah dibayar, tidak bisa dibatalkan...!!!"
extern const QString NoUnderpaymentOrder;  // nothing of the underpayment's payment to reverse
extern const QString UnderpaymentReceipts; // the underpayment's order is validated

// The row to correct and its audit text (CorrectedRowText of the grid row).
struct Correction {
    ReturnKey key;
    QString rowText;
};

// "&Hapus Pendataan": deletes the row while it is neither assessed nor paid
// (NOSKP and NOSSP empty; 0 counts as a number) and no order or receipt of
// its key and tax exists (of any payment kind), with the groundwater month's
// tiers when no other return of that month remains. Audit "Hapus Pendataan".
QString DeleteReturnRow(const Correction &c);
// "Hapus Ketetapan": empties the assessment letter's columns of an unpaid row.
QString CancelAssessment(const Correction &c);
// "Hapus SSPD": deletes the return's own orders and empties its payment
// columns; refused (ReceiptsBooked) once the bank validated any of them.
QString ReverseOrder(const Correction &c);
// "Hapus Setoran Bank": deletes the return's own receipts and orders and
// empties its payment columns.
QString ReverseReceipts(const Correction &c);

// "Hapus Ketetapan SKPDKB": empties the underpayment assessment's columns
// and the audit's (NAKB and NOUKB stay) while nothing of its payment exists,
// neither an order nor a receipt. Audit "Hapus Ketetapan SKPDKB".
QString CancelUnderpayment(const Correction &c);
// "Hapus SSPD SKPDKB" and "Hapus Setoran Bank SKPDKB": delete the
// underpayment's orders (and receipts), empty its paid amount and slip
// (RPSKB, NOSKB) and take the payment columns again from the return's own
// latest payment (its order, else its principal receipt), or empty them when
// none remains.
QString ReverseUnderpaymentOrder(const Correction &c);
QString ReverseUnderpaymentReceipts(const Correction &c);

// What of a payment exists for a row: the grid's button states and the
// cancellation's first look. `row` holds the row's account (PEND, PAD, PJK,
// AYT, JEN). Reads only.
struct PaymentRows {
    bool ordered = false; // an order
    bool booked = false;  // a receipt
};
PaymentRows OwnPaymentRows(const ReturnKey &key, const platform::db::Query &row);
PaymentRows UnderpaymentPaymentRows(const ReturnKey &key, const platform::db::Query &row);

} // namespace corrections

#pragma once

#include "payments/PaymentOperation.h"
#include "payments/PaymentRows.h"
#include "payments/rules/TypedAccount.h"
#include "platform/db/BoundStatement.h"
#include "rules/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

// Payments outside the returns: payments without assessment (an order in
// "setbpd" that the bank validates like any other), other receipts and the
// treasurer's deposits to the bank (booked into "seto" at once).
namespace payments {

namespace refusal {
inline const QString AccountNotFilled = QStringLiteral("Rekening Belum Diisi...!!!");
inline const QString AccountNotFound = QStringLiteral("Rujukan Rekening Tidak Ada...!!!");
inline const QString AssetRentAccount = QStringLiteral("Rekening Sewa Aset Salah...!!!");
inline const QString AlreadyEntered = QStringLiteral("Setoran Sudah Pernah di Inputkan...!!!");
inline const QString NotEntered = QStringLiteral("Setoran Belum Pernah di Inputkan, Silahkan Gunakan Menu Entry...!!!");
inline const QString ValidatedByBank = QStringLiteral("Setoran Sudah Divalidasi Bank, Tidak Dapat Diubah...!!!");
inline const QString NoPaidAmount = QStringLiteral("Jumlah Setor Harus Lebih Dari 0...!!!");
inline const QString NoReceiptNumber = QStringLiteral("Bukti Setor Harap Diisi Dulu...!!!");
inline const QString NoDepositor = QStringLiteral("Kode Penyetor Harap Diisi Dulu...!!!");
} // namespace refusal

// The account a payment outside the returns is booked under: the row of
// "tblrek" whose every typed part matches; the refusal when there is none.
QString AccountOfTyped(const TypedAccount &typed, AccountRow *account);
// The account of a treasurer's deposit, looked up the deposit's own way: the
// typed PJK only tells an asset rent booked under the wrong PJK (PJK 1 with
// AYT 23 is refused), the account row is the one under PJK 1 with the typed
// AYT and JEN, and an asset rent (AYT 23) is stored under PJK 4.
QString AccountOfDeposit(const TypedAccount &typed, AccountRow *account);

// A payment without assessment as the clerk gives it.
struct NoAssessmentPayment {
    QDate date;       // the payment date: the order's period and payment date
    qint64 nopok = 0; // a registered taxpayer
    int location = 0; // KEP; 0 when none
    TypedAccount account;
    Money amount;       // PAJAK: above 0
    QString slipNumber; // NOSSP, the payment form ("Bukti Setor"): required
    QString note;       // KET
};

// The orders of the taxpayer whose period is the day (their period is the
// payment date), at the location when one above 0 is given; every kind of
// order counts.
platform::db::BoundStatement OrdersOfDay(qint64 nopok, const QDate &day, int location);
// Of those, the orders of payments without assessment under the account
// (NMSU "SKPD", no assessment date, no slip entry date), in a fixed order.
platform::db::BoundStatement NoAssessmentOrders(qint64 nopok, const QDate &day, int location,
                                                const AccountRow &account);
// The columns that tell an order found by NoAssessmentOrders apart.
QStringList OrderIdentityColumns();

// Enters the payment: one order of "setbpd" (labelled "SKPD", no interest, no
// penalty) and its audit row, in one transaction; refused when the taxpayer
// or the account is not found, the amount or the slip number is missing, or
// an order of the taxpayer already stands on that day and location.
QString EnterNoAssessmentPayment(const NoAssessmentPayment &payment);
// Corrects the order found (its identity: OrderIdentityColumns with the
// values it had) to the payment as corrected: the new date, taxpayer (with
// its register group, district and village), account, location, amount,
// slip number and note; the clerk's stamp stays. One transaction with the
// audit row; refused when the new taxpayer or account is not found, when the
// bank has validated the order, when it is gone, or when the new key meets
// another order of the taxpayer on that day and location.
QString CorrectNoAssessmentPayment(const QVariantMap &identity, const NoAssessmentPayment &corrected);

// The two kinds of row booked into "seto" by the counter without an order.
enum class ReceiptKind {
    OtherReceipt,     // NMSU "LAIN-2", KDSU "R", KDBANK 10
    TreasurerDeposit, // NOPOK 0, KDSET 2, KDBANK 20, with its voucher in "bankbkp"
};

// A receipt or a deposit as the clerk gives it.
struct BookedReceipt {
    ReceiptKind kind = ReceiptKind::OtherReceipt;
    QDate date;            // the receipt (or deposit) date
    qint64 depositor = 0;  // NOPOK; 0 for a deposit
    int depositNumber = 0; // KEP (a deposit's SETKE); 0 when none
    TypedAccount account;
    Money amount;          // RPSET: above 0
    QString receiptNumber; // NOSSP (a deposit's voucher number NOTOR)
    QString note;          // KET
    // The earlier rows of this kind, depositor, day (and number) that the
    // clerk agreed to replace: as many as were shown.
    int replacing = 0;
};

// The earlier rows of the kind of the depositor on the day, of the number
// when one above 0 is given: the rows a new one replaces. Rows of any other
// kind (tax receipts, validated orders, the other kind) are never among them.
platform::db::BoundStatement EarlierReceipts(ReceiptKind kind, qint64 depositor, const QDate &day, int number);

// Books the receipt in one transaction: the earlier rows it replaces copied
// into "historypenghapusansetoran" and deleted from "seto" (refused when they
// are not the rows the clerk was shown), the new row, and for a deposit its
// voucher and its audit row.
QString BookReceipt(const BookedReceipt &receipt);

} // namespace payments

#pragma once

#include "payments/PaymentOperation.h"

// The late charges of a return row paid alone, after (or without) its tax:
// the interest stored with the return and the late penalty of the document
// the payment is based on.
namespace payments {

namespace refusal {
inline const QString LateChargesAlreadyPaid = QStringLiteral("Pembayaran Denda Sudah Pernah di Inputkan...!!!");
inline const QString TaxNotPaidYet = QStringLiteral("Data SSPD Belum pernah di inputkan...!!!");
inline const QString NoLateCharges = QStringLiteral("Tidak Ada Bunga dan Denda Yang Harus Disetor...!!!");
} // namespace refusal

// What an earlier payment of the late charges alone booked for the row and
// the basis (a return and an assessment charge the same stored interest, so
// they count as one): its counter order ("setbpd": the charges of the row's
// period, location and tax account, without its principal), else its
// receipt rows ("seto": interest and penalty booked without a principal,
// JENSET "B"). Nothing when none is found. The principal is 0.
std::optional<Charges> EarlierLateCharges(const ReturnKey &key, Basis basis, const platform::db::Query &row);

// True when an underpayment assessment of the row's period, location and tax
// account was ordered at the counter (an order of kind "K").
bool UnderpaymentOrdered(const ReturnKey &key, const platform::db::Query &row);

// The refusal of a payment of the late charges of the row found; empty when
// they can be paid. At the counter: the restaurant floor, an underpayment
// already ordered; by transfer: a tax not paid yet (its RPSSP not above 0;
// an underpayment assessment is paid without); both: the late charges paid
// before.
QString LateChargesRefusal(const ReturnKey &key, Basis basis, Channel channel, const platform::db::Query &row);

// Pays the late charges of the row alone, in one transaction with the row
// locked: the checks of LateChargesRefusal and of an assessment's number, the
// charges (LateChargesOf, to the slip entry date or the penalty date;
// `recounted` when the clerk picked the penalty date) computed from the row as
// stored, equal to those shown and above 0; then at the counter one order
// ("setbpd", RPSKP 0: no principal) and the row left as it is, by transfer
// the interest and penalty receipt rows ("seto", JENSET "B", LUNAS "L") and
// the row's bill and underpayment slip numbers when typed; the audit row.
// Returns the refusal, empty when stored.
QString PayLateCharges(const Payment &payment, bool recounted, BookedPayment *booked = nullptr);

} // namespace payments

#pragma once

#include "payments/PaymentOperation.h"

namespace payments {

// Pays an advertisement row ("sptre": the key with its location and kind) in
// one transaction, like PayReturn, by the advertisement's own rules: the
// charges of AdvertisementChargesOf (the late months of the assessment
// counted the advertisement's way, without a cap); the row's payment columns
// set by a conditional update that must change exactly this one unpaid row
// (RPSSP the row's PAJAK whatever the basis, the slip number, the slip entry
// date as payment and entry date, the tax bill's and underpayment's slip
// numbers when typed; the place of payment TPSET stays as the row holds it);
// then the counter's payment order (KDTAG "T" for every basis but the
// underpayment assessment, "K"; the interest of the assessment carried in
// DDKB) or the transfer's receipt rows (every row carries the interest in
// BUSKP, the penalty and principal rows the penalty in DDSKP); then the audit
// row ("Input Penyetoran", by transfer "Input Penyetoran  Transfer"). The
// refusal shown to the clerk, empty when stored. Throws DbError.
QString PayAdvertisement(const Payment &payment, BookedPayment *booked = nullptr);

} // namespace payments

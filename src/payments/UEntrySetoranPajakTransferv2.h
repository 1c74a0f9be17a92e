#pragma once

#include "payments/PaymentWindow.h"

// The transfer payment: a payment the taxpayer made by bank transfer, booked
// at once as receipt rows ("seto": interest, penalty, principal) under the
// receipt date the clerk sets in cxDateEdit3, and the return row marked paid;
// it prints the transfer slip (sspd_transfer.fr3; sspdbphtb_transfer.fr3 for
// the land and building acquisition duty). An assessment's penalty is counted
// to the slip entry date, or to the penalty date the clerk picks; an
// underpayment assessment bears no penalty here.
namespace payments {
// The transfer payment's captions, slips and columns shown (the editable-amount transfer starts from them).
PaymentWindowSetup TransferPaymentSetup();
} // namespace payments

class TFormEntrySetoranPajakTransferv2 : public payments::PaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranPajakTransferv2(QWidget *parent = nullptr);
};

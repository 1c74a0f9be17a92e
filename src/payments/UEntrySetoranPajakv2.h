#pragma once

#include "payments/PaymentWindow.h"

// The counter payment: a payment at the treasurer's counter of a return, an
// assessment, a tax bill or an underpayment assessment. It writes the payment
// columns of the return row and one payment order ("setbpd") that the bank
// validates later, and prints the slip (spd.fr3; spd_bphtb.fr3 for the land
// and building acquisition duty). An assessment's penalty is counted to the
// server's today, or to the penalty date the clerk picks.
namespace payments {
// The counter payment's captions, slips and columns shown (the simulation is the same window as a calculator).
PaymentWindowSetup CounterPaymentSetup();
} // namespace payments

class TFormEntrySetoranPajakv2 : public payments::PaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranPajakv2(QWidget *parent = nullptr);
};

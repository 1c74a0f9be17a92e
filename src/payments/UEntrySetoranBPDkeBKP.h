#pragma once

#include "payments/ReceiptBookingWindow.h"

// The treasurer's deposits to the bank: each deposit booked into "seto" as a
// row of depositor 0 (KDBANK 20, KDSET 2: the deposit reports list it, the
// receipt books leave it out) with its voucher in "bankbkp" and its audit
// row. A deposit of the same day and number replaces the earlier ones after
// the clerk agrees (their vouchers stay). An asset rent is typed under PJK 4.
class TFormEntrySetoranBPDkeBKP : public payments::ReceiptBookingWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBPDkeBKP(QWidget *parent = nullptr);
};

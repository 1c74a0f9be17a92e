#pragma once

#include "payments/ReceiptBookingWindow.h"

// Other receipts: money the counter takes outside the returns and
// assessments (the land and building tax, the street-lighting tax, asset
// rents under an agreement, any revenue under a typed account), booked into
// "seto" at once as one row "LAIN-2" of the depositor, day and deposit
// number. A receipt of the same depositor, day and number replaces the
// earlier ones after the clerk agrees; the replaced rows are kept in
// "historypenghapusansetoran".
class TFormEntrySetoranLain : public payments::ReceiptBookingWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranLain(QWidget *parent = nullptr);
};

#pragma once

#include "payments/PaymentWindow.h"

namespace payments {

// The base of the two windows that take the late charges of a return row
// alone (at the counter and by transfer): the row is found as by every
// payment window; a row whose late charges were paid before (or, by
// transfer, whose tax is not paid yet) is shown as paid and refused; the
// charges are LateChargesOf, counted at the search to the slip entry date
// cxDateEdit2 or the penalty date cxDateEdit1, and counted again to the
// penalty date the clerk picks; the payment is stored by PayLateCharges. The
// receipt number is the NOSSP typed for every basis; the bill's and the
// underpayment's numbers may be typed beside it. The payment group shows the
// tax of the document in cxDBCurrencyEdit10 (it is not paid here).
class LateChargesWindow : public PaymentWindow {
    Q_OBJECT
protected:
    LateChargesWindow(const QString &name, const PaymentWindowSetup &setup, QWidget *parent = nullptr);

    std::optional<Charges> chargesOf(Basis basis, const platform::db::Query &row, const QDate &penaltyDate) override;
    QString store(const Payment &payment, BookedPayment *booked) override;
    QString paidRefusal(const platform::db::Query &row) const override;
    std::optional<Charges> bookedCharges(const platform::db::Query &row) const override;
    QLineEdit *slipEdit() const override;
    void openSlipNumbers(bool open) override;
    void showCharges(const Charges &charges) override;
};

} // namespace payments

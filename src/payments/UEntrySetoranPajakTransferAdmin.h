#pragma once

#include "payments/PaymentWindow.h"

// The transfer payment whose paid amount differs from the assessed tax: the
// privileged operator types the amount actually paid into cxDBCurrencyEdit10
// (the search shows the assessed tax there). It books the interest and the
// amount paid as receipt rows and marks the row paid with that amount
// (PayEditedAmount); it computes no penalty. The total shown and printed
// (sspd_transfer.fr3; sspdbphtb_transfer.fr3 for the land and building
// acquisition duty) is the amount paid plus the interest.
class TFormEntrySetoranPajakTransferAdmin : public payments::PaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranPajakTransferAdmin(QWidget *parent = nullptr);

protected:
    std::optional<payments::Charges> chargesOf(payments::Basis basis, const platform::db::Query &row,
                                               const QDate &penaltyDate) override;
    QString store(const payments::Payment &payment, payments::BookedPayment *booked) override;
    bool readOwnFields() override;

private:
    // The total follows the amount as it is typed.
    void paidAmountTyped(const QString &text);

    Money m_paid;
};

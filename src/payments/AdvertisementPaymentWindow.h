#pragma once

#include "payments/PaymentWindow.h"

namespace payments {

// The base of the two advertisement payment windows (at the counter and by
// transfer). The menu writes the table "sptre" into `lblnmtabel`, the basis
// "SKPD" and the title, and shows the month and the day (an incidental
// billboard: a row of one day) or hides them (a permanent billboard: a yearly
// row, BLP 0, of any day). The clerk types the year, the month and day when
// shown, the location `cxSpinEdit1` ("Lokasi Ke") and the taxpayer number.
// The row is paid by PayAdvertisement; a row is paid once RPSSP is set,
// whatever the basis.
class AdvertisementPaymentWindow : public PaymentWindow {
    Q_OBJECT
protected:
    // How the slip names the month of an incidental row: its full name, or as typed.
    enum class SlipMonth { Name, AsTyped };
    AdvertisementPaymentWindow(const QString &name, const PaymentWindowSetup &setup, SlipMonth slipMonth,
                               QWidget *parent = nullptr);

    std::optional<ReturnKey> typedKey() override;
    std::optional<Charges> chargesOf(Basis basis, const platform::db::Query &row, const QDate &penaltyDate) override;
    QString store(const Payment &payment, BookedPayment *booked) override;
    QString paidRefusal(const platform::db::Query &row) const override;
    std::optional<Charges> bookedCharges(const platform::db::Query &row) const override;
    QLineEdit *slipEdit() const override;
    void openSlipNumbers(bool open) override;
    QString slipMonth() const override;

    QLineEdit *cxSpinEdit1;
    QLabel *Labeltanggal;

private:
    SlipMonth m_slipMonth;
};

// The setup both windows share: the captions, the basis list, what the
// payment group shows of the row.
PaymentWindowSetup AdvertisementSetup(Channel channel);

} // namespace payments

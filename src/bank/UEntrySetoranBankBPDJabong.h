#pragma once

#include "bank/TellerWindow.h"

class QLabel;
class QLineEdit;

// The teller books a billboard's guarantee order ("jabpd"): the taxpayer
// ("NOPOK"), the location ("Lokasi") and the year, month and day pickers
// (the day counts only with the month) find it; the electricity ("Pemungut
// Listrik"), the dismantling ("Jabong") and the total are shown. "&Simpan"
// stamps the order with the tellers' common stamp and books its one
// guarantee receipt into "jator"; the receipt "sspd_bankjabong.fr3" prints
// after every booking.
class TFormEntrySetoranBankBPDJabong : public bank::TellerWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBankBPDJabong(QWidget *parent = nullptr);

protected:
    std::optional<bank::OrderSearch> readSearch() override;
    bank::BookingFormat bookingFormat() const override;
    QVariant receiptBasis(const bank::FoundOrder &order) const override { return order.amounts.total.toDecimal(); }
    QString receiptTemplate() const override { return QStringLiteral("sspd_bankjabong.fr3"); }
    bool printsAfter(const bank::BookedOrder &) const override { return true; }
    // The order's account: its name and its code.
    void showFound(const bank::FoundOrder &order) override;

private:
    bank::PeriodPickers m_period;
    QLineEdit *enosspd, *edtlokasi;
    QLabel *lblkoderekening;
};

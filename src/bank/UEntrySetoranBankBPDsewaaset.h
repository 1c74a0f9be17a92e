#pragma once

#include "bank/TellerWindow.h"

class QComboBox;
class QLineEdit;

// The teller books an asset-rent order (or an order of another tax, its
// account typed) of any day: the period is chosen with the year, month and
// day pickers and their tick boxes, the document from `cxComboBox1` ("SKPD",
// the empty item, or any text typed), the account typed after the office's
// prefix (PAD, PJK, AYT, JEN; preset "1-20- 1-20-26-0-0-4-1-1-  -  ", so a
// rent's PJK 4, AYT 23 and JEN 0 are typed). The order is stamped with the
// tellers' common stamp, its rows carry none; the receipt prints after a
// booked principal.
class TFormEntrySetoranBankBPDsewaaset : public bank::TellerWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBankBPDsewaaset(QWidget *parent = nullptr);

protected:
    std::optional<bank::OrderSearch> readSearch() override;
    bank::BookingFormat bookingFormat() const override;
    QVariant receiptBasis(const bank::FoundOrder &) const override { return m_chosen; }
    QDate shownEntryDate(const bank::FoundOrder &order) const override;

private:
    bank::PeriodPickers m_period;
    QLineEdit *edtlokasi, *enosspd, *cxMaskEdit2;
    QComboBox *cxComboBox1;
    QString m_chosen; // the document of the last search, as chosen or typed
};

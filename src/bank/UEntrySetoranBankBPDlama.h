#pragma once

#include "bank/UEntrySetoranBankBPDManual.h"

class QComboBox;
class QLabel;

// The teller validates an order that the counter entered on any day, as the
// teller window of today's orders does, with these differences: the document
// is chosen from a list (`cxComboBox1`: "SPTPD", "SKPD", "STPD", "SKPDKB",
// "SKPD-A " with its blank) and its item, as shown, names the principal row
// and the receipt; only the period parts typed are conditions; the order is
// stamped with the tellers' common stamp, its rows carry none and take the
// order's own entry date; no receipt is printed again. Enter moves from the
// location to the taxpayer number, to the account, and there searches.
class TFormEntrySetoranBankBPDlama : public TFormEntrySetoranBankBPDmanual {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBankBPDlama(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    std::optional<bank::OrderSearch> readSearch() override;
    bank::BookingFormat bookingFormat() const override;
    QVariant receiptBasis(const bank::FoundOrder &order) const override;
    QString noOrderText() const override { return bank::refusal::NoReference; }
    QDate shownEntryDate(const bank::FoundOrder &order) const override { return order.entryDate; }
    bool reprints() const override { return false; }

private:
    QLabel *lblnamaform;
    QComboBox *cxComboBox1;
    QString m_chosen; // the item of the last search, as shown
};

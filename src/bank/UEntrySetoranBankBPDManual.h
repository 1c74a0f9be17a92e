#pragma once

#include "bank/TellerWindow.h"

#include <optional>

class QFormLayout;
class QLineEdit;

// The regional bank's teller validates a payment order that the counter
// entered today: the period ("Masa Pajak", "Bulan", "Tanggal"), the type
// letter ("Jenis Setoran": none for a return or an assessment, T tax bill, K
// underpayment assessment, A instalment), the location ("Ke"), the taxpayer
// number and the account find the order ("  &Proses  >>", or Enter in the
// account); its interest, penalty and principal are shown. "&Simpan" books it
// with the operator's stamp (bank::TellerWindow) and, when a principal was
// booked, prints the bank receipt "sspd_bank.fr3" with its day code. "&Cetak
// Kartu" (only for the operator "kolbandir") prints the receipt again.
class TFormEntrySetoranBankBPDmanual : public bank::TellerWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBankBPDmanual(QWidget *parent = nullptr);

protected:
    // A window of this family: its Name, caption and account mask, whose fixed
    // prefix ends at the same place.
    TFormEntrySetoranBankBPDmanual(const QString &name, const QString &caption, const QString &accountMask);

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::optional<bank::OrderSearch> readSearch() override;
    bank::BookingFormat bookingFormat() const override;
    QVariant receiptBasis(const bank::FoundOrder &order) const override;
    QString noOrderText() const override { return bank::refusal::NoOrder; }
    bool reprints() const override { return true; }

    // The account typed in cxMaskEdit2 into the search, its name looked up in
    // "tblrek"; false when the text holds no account.
    virtual bool lookUpAccount(bank::OrderSearch &search);

    QFormLayout *m_searchForm;
    QLineEdit *datetahun, *datebulan, *datehari, *edtnmsu, *edtlokasi, *enosspd, *cxMaskEdit2;
};

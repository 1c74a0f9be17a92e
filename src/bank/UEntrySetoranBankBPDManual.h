#pragma once

#include "bank/BankBooking.h"
#include "platform/ui/WorkWindow.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

// The regional bank's teller validates a payment order that the counter
// entered today: the period ("Masa Pajak", "Bulan", "Tanggal"), the type
// letter ("Jenis Setoran": none for a return or an assessment, T tax bill, K
// underpayment assessment, A instalment), the location ("Ke"), the taxpayer
// number and the account find the order ("  &Proses  >>", or Enter in the
// account); its interest, penalty and principal are shown. "&Simpan" books it
// (bank::BookOrder) and, when a principal was booked, prints the bank receipt
// "sspd_bank.fr3" with its day code. "&Cetak Kartu" (only for the operator
// "kolbandir") prints the receipt again.
class TFormEntrySetoranBankBPDmanual : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBankBPDmanual(QWidget *parent = nullptr);

    void cari();
    void simpan();
    void cetak();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Clears what the last search showed (amounts, dates, the order).
    void clearShown();
    void showOrder(const bank::FoundOrder &order);
    void updateSave();
    // The account typed in cxMaskEdit2, looked up in "tblrek"; false when the text holds no account.
    bool lookUpAccount();
    void printReceipt();

    // The search.
    QLineEdit *datetahun, *datebulan, *datehari, *edtnmsu, *edtlokasi, *enosspd, *cxMaskEdit2;
    QPushButton *cxButton1;
    // What the search found.
    QLabel *lblnmsu, *lblrekening, *LblSptnama, *LblSptalamat;
    platform::ui::DateBox *datesetor, *dateentrysspd;
    platform::ui::AmountEdit *edtbunga, *edtdenda, *edtpajak, *edtJumlahsetor;
    QLineEdit *NOSSP;
    QComboBox *cxDBComboBox1;
    QPushButton *btsimpan, *btcetak, *btkeluar;

    struct AccountParts {
        int pend = 0, pad = 0, pjk = 0, ayt = 0, jen = 0;
    };
    std::optional<AccountParts> m_account;
    QString m_accountName;
    std::optional<bank::TypeLetter> m_letter;
    bank::OrderSearch m_search;
    QString m_typedMonth; // as typed: the bank receipt lists the orders of that month
    std::optional<bank::FoundOrder> m_order;
    bool m_open = false; // the order found can be validated
};

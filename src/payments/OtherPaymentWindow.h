#pragma once

#include "payments/PaymentRows.h"
#include "platform/ui/WorkWindow.h"
#include "rules/Money.h"

#include <QDate>
#include <optional>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

namespace payments {

// What sets one window of the family apart.
struct OtherPaymentSetup {
    QString caption;
    // The input mask of the account field and its text when the window opens.
    QString accountMask;
    QString accountText;
    QString accountCaption = QStringLiteral("Rekening"); // beside lblrekening
    QString amountName;                                  // the amount field: cxDBCurrencyEdit14 or cxDBTextEdit3
    int bankCode = 10;                                   // shown in "Kode BKP/Bank"
    bool depositorShown = true;                          // ENOPOK; hidden it holds "0"
    bool taxpayerShown = false;                          // LblSptnama, LblSptalamat
    bool printable = false;                              // btcetak "&Cetak Kartu"
};

// The base of the windows that take a payment outside the returns (payments
// without assessment and their correction, other receipts, the treasurer's
// deposits): the search group "Validasi Penyetoran" (the payment date
// `datetahun`, the depositor `ENOPOK`, the location or deposit number
// `cxSpinEdit1`, the account `cxMaskEdit2` typed in its mask, "Enter >>") and
// the group "Setoran Pajak Lain-lain" with the payment typed: the note
// `cxDBMemo1`, the slip number `cxDBTextEdit2`, the amount; the arrears year
// and the bank code it always stores are shown, not typed. A window runs its
// search (cari) and its save (simpan); the base reads and checks what the
// clerk typed.
class OtherPaymentWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    // "Enter >>" (also Enter in the account field), "&Simpan", "&Cetak Kartu", "&Keluar".
    virtual void cari() = 0;
    virtual void simpan() = 0;
    virtual void cetak() {}
    void keluar();

protected:
    OtherPaymentWindow(const QString &name, const OtherPaymentSetup &setup, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

    // What the search group holds.
    struct Search {
        QDate date;
        qint64 depositor = 0;
        int location = 0;
        TypedAccount account;
    };
    // The search group read and checked; nothing (after a message) when a
    // value is missing or wrong.
    std::optional<Search> readSearch();
    // A typed account, checked; nothing (after a message) when not filled.
    std::optional<TypedAccount> readAccount(QLineEdit *field);
    // A date typed in a box, required; nothing (after a message) when missing or no date.
    std::optional<QDate> readDate(platform::ui::DateBox *box, const QString &caption);

    // What the payment group holds.
    struct Entry {
        Money amount;
        QString slipNumber;
        QString note;
    };
    // The payment group read; nothing (after a message) when the amount is malformed.
    std::optional<Entry> readEntry();
    // Shows a stored row (KET, NOSSP, the amount in `amountColumn`) in the payment group.
    void showEntry(const platform::db::Query &row, const QString &amountColumn);
    void clearEntry();
    // Opens the payment group for typing and "&Simpan" (or closes both).
    void setEntryOpen(bool open);
    bool entryOpen() const { return m_open; }
    // A refusal: the message, the field it names focused.
    void refuseEntry(const QString &message);

    // The groups one below the other.
    QVBoxLayout *groups;
    // Search group.
    QLabel *lblnamaform;
    QFormLayout *searchForm;
    platform::ui::DateBox *datetahun;
    QLineEdit *ENOPOK, *cxSpinEdit1, *cxMaskEdit2;
    QPushButton *cxButton1;
    // Payment group.
    QGroupBox *cxGroupBox2;
    QFormLayout *paymentForm;
    QLabel *LblSptnama, *LblSptalamat, *lblrekening;
    QPlainTextEdit *cxDBMemo1;
    QLineEdit *cxDBTextEdit5, *cxDBTextEdit1, *cxDBTextEdit2;
    platform::ui::AmountEdit *amountEdit;
    QComboBox *cxComboBox1;
    QPushButton *btsimpan, *btkeluar, *btcetak;

private:
    OtherPaymentSetup m_setup;
    bool m_shown = false;
    bool m_open = false;
};

// The account masks: the account prefix fixed, the parts the clerk types left open.
namespace accountmask {
inline const QString TaxKindAndSubKind = QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-1-1-00-00");
inline const QString Revenue = QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-0-0-00-00");
inline const QString OwnRevenue = QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-1-0-00-00");
inline const QString Layout = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-  -  ");
} // namespace accountmask

} // namespace payments

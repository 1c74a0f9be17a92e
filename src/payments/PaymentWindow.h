#pragma once

#include "payments/PaymentOperation.h"
#include "platform/ui/FormBinder.h"
#include "platform/ui/WorkWindow.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

namespace payments {

// What sets one payment window built on the base apart from another.
struct PaymentWindowSetup {
    Channel channel = Channel::Counter;
    QString caption;            // the window's caption
    QString paidCaption;        // Label42: shown over the data of a document already paid
    QString penaltyDateCaption; // the caption of the penalty date cxDateEdit1; none: the date is not shown
    QString slipTemplate;       // the payment slip
    QString dutySlipTemplate;   // the slip of the land and building acquisition duty (AYT 11)
    QString auxiliaryColumn;    // the return column that cxDBCurrencyEdit7 shows
    // The return column that cxDBCurrencyEdit1 shows: the interest of the assessment.
    QString assessmentInterestColumn = QStringLiteral("BUSPT");
    // The documents cxComboBox1 offers.
    QStringList bases = BasisTexts();
    // The place of payment (TPSET) shown for a row that names none; empty: as the row holds it.
    QString defaultPlace = QStringLiteral("B");
    // False for a calculator: it finds and computes like a payment, and "&Simpan" stays disabled.
    bool saves = true;
    // False where the slip prints no amount in words (the advertisement slips).
    bool amountInWords = true;
    // False where a restaurant return below the turnover floor is paid all the same.
    bool turnoverFloor = true;
    // The title of the payment group cxGroupBox2 and the caption of the principal cxDBCurrencyEdit10.
    QString paymentGroupTitle;
    QString principalCaption = QStringLiteral("Pajak");
    // True where the clerk types the principal paid into cxDBCurrencyEdit10.
    bool principalTyped = false;
    // True where a search counts the penalty to the slip entry date (today
    // when it is empty) rather than to today.
    bool penaltyToEntryDate = false;
};

// The base of the payment windows. The menu writes the return table into
// `lblnmtabel`, the basis into `cxComboBox1` and the title into `lblnamaform`
// (and shows or hides the day controls `cxhari`, `datehari`, `Label15`).
//
// The clerk types the period and the taxpayer number and presses "Enter >>"
// (cari): the return row is found in the table (in the data module's
// ZQpenyetoran), the register row and the account are shown, a paid document
// is shown as paid and refused, otherwise the charges of the basis are shown
// (chargesOf) and the row is open for payment. Refusals leave nothing open.
// "&Simpan" (simpan) checks what the clerk typed (the slip number of the
// basis, the slip entry date, the receipt date, the penalty date), stores the
// payment with the charges shown (store: PayReturn, which refuses it when the
// row changed meanwhile) and prints the slip; a refusal for a field keeps the
// row open for the clerk to mend it. A window
// adds its channel and captions (PaymentWindowSetup) and, where it differs,
// overrides the hooks below: how the key is typed (typedKey), when a row
// counts as paid and what was booked for it (paidRefusal, bookedCharges),
// the charges (chargesOf), the slip numbers it takes (slipEdit,
// openSlipNumbers), the month on the slip (slipMonth), what the payment
// group shows (showCharges), the fields of its own read before a save
// (readOwnFields), what follows a recount to a penalty date the clerk picked
// (penaltyRecounted) and the operation that stores the payment (store). The advertisement payments add the location
// of the row; the simulation is the counter payment that does not save.
class PaymentWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    ~PaymentWindow() override;

    // "Enter >>" (also Enter in `enopok`), "&Simpan", "&Cetak SSPD Pajak", "&Keluar".
    void cari();
    void simpan();
    void cetak();
    void keluar();

protected:
    PaymentWindow(const QString &name, const PaymentWindowSetup &setup, QWidget *parent = nullptr);

    // The date the penalty is counted to, written into cxDateEdit1 by each
    // search; the clerk may pick another. The base gives the server's today,
    // or the slip entry date (PaymentWindowSetup::penaltyToEntryDate).
    virtual QDate defaultPenaltyDate() const;
    // The charges of the row for the basis, counted to the penalty date;
    // nothing when they cannot be computed (a due date missing).
    virtual std::optional<Charges> chargesOf(Basis basis, const platform::db::Query &row, const QDate &penaltyDate);
    // Stores the payment; the refusal, empty when stored.
    virtual QString store(const Payment &payment, BookedPayment *booked);
    // The key typed in the search group; nothing (after refuse) when it is incomplete.
    virtual std::optional<ReturnKey> typedKey();
    // A part of the typed key (the year, month, day or taxpayer number): a
    // whole number from `low` to `high`; else nothing, after refuse with one
    // message naming the field by its caption, the field focused.
    std::optional<qint64> readKeyPart(QLineEdit *field, qint64 low, qint64 high);
    // The refusal of a row already paid for the basis; empty when it can be paid.
    virtual QString paidRefusal(const platform::db::Query &row) const;
    // What was booked for the document of a paid row; nothing when nothing is found.
    virtual std::optional<Charges> bookedCharges(const platform::db::Query &row) const;
    // The edit the slip number of the basis is typed into.
    virtual QLineEdit *slipEdit() const;
    // Opens (or closes) the slip number edits for typing.
    virtual void openSlipNumbers(bool open);
    // The month printed on the slip (BULAN).
    virtual QString slipMonth() const;
    // Reads what the window's own fields hold before a save; false (after a
    // message, the field focused) when the save cannot go on.
    virtual bool readOwnFields() { return true; }
    // Run after the charges were counted again to a penalty date the clerk picked.
    virtual void penaltyRecounted() {}
    // Shows the charges in the payment group.
    virtual void showCharges(const Charges &charges);
    // Recomputes for the penalty date in cxDateEdit1; false (after a message) when it cannot.
    bool recompute();
    // True once the clerk picked a penalty date other than the search's.
    bool penaltyDatePicked() const { return m_penaltyDatePicked; }
    // The charges shown.
    const Charges &charges() const { return m_charges; }
    // True while the row found can be paid.
    bool rowOpen() const { return m_open; }

    void showEvent(QShowEvent *event) override;

    // The server's date of the last search (or of the window's opening).
    QDate today() const { return m_today; }
    // The return row of the last search.
    platform::db::Query *returnRow() const;
    // The key of the row of the last search and the basis it is paid on.
    const ReturnKey &key() const { return m_key; }
    Basis basis() const { return m_basis; }
    Channel channel() const { return m_setup.channel; }
    // Ends the search with a message: nothing shown, nothing open.
    void refuse(const QString &message);

    // Search group "Validasi Penyetoran": its form, the labels of the month
    // and the day, and the row holding the day.
    QFormLayout *searchForm;
    QLabel *Labelbulan;
    QHBoxLayout *dayRow;

    // Search group "Validasi Penyetoran".
    QLabel *lblnamaform, *lblnmtabel, *Label15;
    QLineEdit *datetahun, *datebulan, *datehari, *enopok;
    QCheckBox *cxhari;
    QComboBox *cxComboBox1;
    QPushButton *cxButton1;
    // Payment group.
    QGroupBox *cxGroupBox2;
    QLabel *cxDBLabel1, *cxDBLabel2, *lblrekening, *Label42;
    QLineEdit *cxButtonEdit1, *cxDBTextEdit1, *cxDBTextEdit2, *cxDBTextEdit3;
    QLineEdit *cxDBMaskEdit1, *cxDBMaskEdit2, *cxDBMaskEdit3;
    platform::ui::DateBox *dateentryspt, *datebatasspt, *cxDateSTPD, *cxDateKB;
    platform::ui::DateBox *cxDateEdit1, *cxDateEdit2, *cxDateEdit3;
    platform::ui::AmountEdit *cxDBCurrencyEdit1, *cxDBCurrencyEdit2, *cxDBCurrencyEdit3, *cxDBCurrencyEdit4,
        *cxDBCurrencyEdit5, *cxDBCurrencyEdit6, *cxDBCurrencyEdit7, *cxDBCurrencyEdit8, *cxDBCurrencyEdit10;
    platform::ui::AmountEdit *cxrpbunga, *cxrpdenda, *cxrptotalsetoran;
    QComboBox *cxDBComboBox1, *cxComboBox2;
    QPushButton *btsimpan, *btkeluar, *btcetak;

private:
    // Shows the row as paid: what was booked for it, "paid" over it, nothing editable.
    void showPaid(const QString &message);
    void setEditable(bool open);
    void updateSave();
    // Notes whether the clerk picked a penalty date other than the search's.
    void notePenaltyDate();
    // A required date typed in a box; false (after a message) when empty or no date.
    bool readDate(platform::ui::DateBox *box, const QString &caption, const QString &missing, QDate *date);
    void printSlip();

    PaymentWindowSetup m_setup;
    platform::ui::FormBinder m_binder;
    platform::db::Query *m_ownRow;
    platform::db::Query *ZQpenyetoranview;
    QDate m_today;
    ReturnKey m_key;
    Basis m_basis = Basis::Sptpd;
    int m_ayt = 0;
    QString m_accountName;
    QString m_slipNumber;
    Charges m_charges;
    bool m_found = false;       // the last search showed a row (to pay or paid)
    bool m_open = false;        // the row can be paid
    bool m_turnoverLow = false; // a restaurant return below the turnover floor
    bool m_penaltyDatePicked = false;
    QDate m_searchPenaltyDate;
};

} // namespace payments

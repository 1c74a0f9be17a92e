#pragma once

#include "bank/BankBooking.h"
#include "platform/ui/WorkWindow.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

namespace bank {

// What the bank's teller windows share: "  &Proses  >>" (`cxButton1`) runs
// the window's search (bank::SearchOrder) and shows the order found (the
// taxpayer, the account, the payment and entry dates, "Bunga", "Denda",
// "Setoran Pajak", "Jumlah Setor", the slip number, the validation box
// "Validasi  (Y/T)"); "&Simpan" books it (bank::BookOrder) when the box holds
// "Y" (an emptied box books nothing) and prints the bank receipt of the booked
// order; "&Cetak Kartu" prints it again where a window offers it (only for the
// operator "kolbandir"). Enter in the validation box saves. A window adds its
// search controls and says how it searches, books and prints.
class TellerWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    TellerWindow(const QString &name, const QString &caption);

    void cari();
    void simpan();
    void cetak();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Lays the window out: the window's search group beside the group of
    // what was found, the buttons below.
    void arrange(QWidget *search);

    // The search of the typed inputs; nothing (after the window's message)
    // when they are refused.
    virtual std::optional<OrderSearch> readSearch() = 0;
    virtual BookingFormat bookingFormat() const = 0;
    // "Dasar Setoran" (berdasar) of the bank receipt.
    virtual QVariant receiptBasis(const FoundOrder &order) const = 0;
    virtual QString receiptTemplate() const { return QStringLiteral("sspd_bank.fr3"); }
    virtual QString noOrderText() const { return refusal::NoReference; }
    // "Tanggal Entry SSPD": the order's entry date, else the server's date.
    virtual QDate shownEntryDate(const FoundOrder &order) const;
    // After a booking: the receipt prints when a principal was booked.
    virtual bool printsAfter(const BookedOrder &booked) const { return booked.principalBooked(); }
    // What a window shows of an order besides the base's fields.
    virtual void showFound(const FoundOrder &) {}
    // "&Cetak Kartu" is offered (to the operator "kolbandir").
    virtual bool reprints() const { return false; }

    // The name of an account in "tblrek", shown under "Rekening"; empty when
    // the account has none.
    QString showAccountName(int pend, int pad, int pjk, int ayt, int jen);
    // The account typed into a masked account edit as the counter's masks are
    // read (payments::ReadTypedAccount) into the search; false (and no name
    // shown) when a part is missing.
    bool readTypedAccount(const QLineEdit *edit, OrderSearch &search);
    // The taxpayer number typed; nothing after the message " Nopok Tidak Boleh
    // Kosong...!!!" when it is empty.
    static std::optional<qint64> typedTaxpayer(const QLineEdit *edit);
    // The number typed in an edit; nothing when it is empty or no number.
    static std::optional<int> typedNumber(const QLineEdit *edit);

    QPushButton *cxButton1;
    QLabel *lblnmsu, *lblrekening, *LblSptnama, *LblSptalamat;
    platform::ui::DateBox *datesetor, *dateentrysspd;
    platform::ui::AmountEdit *edtbunga, *edtdenda, *edtpajak, *edtJumlahsetor;
    QLineEdit *NOSSP;
    QComboBox *cxDBComboBox1;
    QPushButton *btsimpan, *btcetak, *btkeluar;
    // The form of the found group, where a window renames or hides a row.
    QFormLayout *m_found;

private:
    void clearShown();
    void showOrder(const FoundOrder &order);
    void updateSave();
    void printReceipt(const FoundOrder &order);

    OrderSearch m_search;
    std::optional<FoundOrder> m_order;
    bool m_open = false; // the order shown can be booked
};

// The year, month and day pickers of the windows that choose the period with
// dates: the month with its tick box (ticked at the start), the day with its
// own (unticked; the day picker is enabled only while it is ticked). A click
// on either box, while the day box is ticked, sets the day picker to the 1st
// of the month and year shown.
struct PeriodPickers {
    explicit PeriodPickers(QObject *owner);
    // The year (two digits), month and day of the search: an unticked box's
    // part is 0; with `dayNeedsMonth` the day counts only with the month.
    void readInto(OrderSearch &search, bool dayNeedsMonth) const;

    QDateEdit *Datetahun, *Datebulan, *Datehari;
    QCheckBox *cxCheckBulan, *cxCheckhari;
};

} // namespace bank

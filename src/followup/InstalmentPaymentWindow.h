#pragma once

#include "followup/InstalmentOperations.h"
#include "platform/ui/WorkWindow.h"

#include <QDateTime>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace platform::db {
class Query;
}
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

namespace followup {

// What sets one instalment window apart from the others.
struct InstalmentWindowSetup {
    enum class Mode { Counter, Transfer, Simulation };
    const char *name; // the window's Name
    QString caption;  // its title bar
    Mode mode = Mode::Counter;
    QString slipTemplate;
    const char *enterButton = "cxButton1";
    QString enterCaption = QStringLiteral("&Enter >>");
    QString principalCaption = QStringLiteral("Jumlah Angsuran");
};

// The windows that find one instalment of a schedule by its taxpayer,
// period and number and price it: the principal, the interest and the late
// penalty (InstalmentPenalty for the months CountLateMonths counts from the
// instalment's due date to the date in "Tanggal Hitung Denda", today after a
// search; the clerk may pick another date). A paid instalment is shown as
// paid with its own order's amounts where the window shows them. The counter
// and the transfer store the payment with PayInstalment and print the
// receipt; the simulation stores nothing. The reprint is offered to the
// administrator "kolbandir" alone.
class InstalmentPaymentWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    ~InstalmentPaymentWindow() override;

    // "&Enter >>", "&Simpan", "&Cetak SSPD Angsuran".
    void cari();
    void simpan();
    void cetak();
    // The penalty counted again to the date in "Tanggal Hitung Denda".
    void recount();

protected:
    explicit InstalmentPaymentWindow(const InstalmentWindowSetup &setup, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

private:
    void clearShown();
    void showAmounts(const Money &principalAndInterest, const Money &penalty);
    void compute(const QDate &penaltyDate);
    void setOpen(bool open);

    InstalmentWindowSetup m_setup;
    platform::db::Query *ZQpenyetoranangsuran, *ZQSETBPD;
    InstalmentKey m_key;
    bool m_found = false, m_open = false;
    Money m_principal, m_interest, m_penalty;
    QDate m_due;
    QString m_accountName;

    QLabel *lblnamaform, *LblSptnama, *LblSptalamat, *lblrekening, *Label42;
    QLineEdit *datetahun, *datebulan, *enopok, *cxButtonEdit1, *NOSKP, *NOSET;
    QSpinBox *setoranke;
    platform::ui::DateBox *dateskp, *datebatasskp, *cxDateSTPD, *cxDateEdit1, *cxDateEdit2;
    platform::ui::AmountEdit *RPSKP, *RPANG, *RPBUNGA, *RPDENDA = nullptr, *cxrptotalpokok, *cxrpdenda,
                                                       *cxrptotalsetoran;
    QPushButton *enterButton, *btsimpan, *btkeluar, *btcetak;
};

} // namespace followup

// "Form Entry Angsuran": an instalment paid at the treasurer's counter, with
// an order of kind "SKPD-A" that the bank validates; "sspdAngsur.fr3".
class TFormEntryAngsuranv2 : public followup::InstalmentPaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntryAngsuranv2(QWidget *parent = nullptr);
};

// "Form Entry Angsuran Transfer": an instalment paid by transfer, its
// receipts booked at once; "sspdAngsur_new.fr3".
class TFormEntryAngsuranTransferv2 : public followup::InstalmentPaymentWindow {
    Q_OBJECT
public:
    explicit TFormEntryAngsuranTransferv2(QWidget *parent = nullptr);
};

// "Form Simulasi Entry Angsuran": what an instalment costs on a day; stores nothing.
class TFormSimulasiEntryAngsuran : public followup::InstalmentPaymentWindow {
    Q_OBJECT
public:
    explicit TFormSimulasiEntryAngsuran(QWidget *parent = nullptr);
};

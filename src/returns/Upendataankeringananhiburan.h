#pragma once

#include "platform/ui/FormBinder.h"
#include "platform/ui/WorkWindow.h"
#include "services/ReturnEntry.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
namespace platform::db {
class Query;
}
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

// The entertainment relief: an entertainment return that is not paid is
// looked up by taxpayer and period, a relief percentage with its decision's
// date, registration and letter numbers is given, and the save recomputes the
// return's tax with the relief and keeps the relief history row. It creates
// no return and writes no audit row.
class TFormPendataankeringananhiburan : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormPendataankeringananhiburan(QWidget *parent = nullptr);

    // "  &Proses  >>": finds the taxpayer's return of the period.
    void proses();
    // "&Baru" / "&Simpan".
    void baruSimpan();

protected:
    void showEvent(QShowEvent *event) override;
    void aboutToClose() override;

private:
    std::optional<ReturnKey> pickedKey();
    // Shows the loaded return and its relief history.
    void showReturn();
    // The amounts after the relief typed, as the save would store them.
    void recompute();
    void simpan();
    void clearWindow();
    void updateState();

    bool m_loaded = false;
    bool m_periodSet = false;
    ReturnKey m_key;

    platform::db::Query *zqdataview, *Zqtabbdu, *zqspt, *ZQkeringananpajak;
    QScrollArea *m_scroll;
    QLabel *lblrekening, *LblSptnama, *LblSptalamat;
    QLineEdit *enopok, *cxButtonEdit1, *ejumlahhari, *edbkeringanan, *cxDBMaskEdit1, *cxDBMaskEdit2;
    QDateEdit *datetahun, *datebulan, *datehari;
    QCheckBox *cxhari;
    QComboBox *cxDBComboBox1;
    platform::ui::DateBox *cxDatetglomzawal, *cxDatetglomzberakhir, *dateHistkeringanan;
    platform::ui::AmountEdit *edbomsetharian, *edbomsetbulanan, *cxDBCurrencyEdit1, *edbbungaspt, *cxedtpajak,
        *cxDBCurrencyEdit3, *cxDBCurrencyEdit6, *cxDBCurrencyEdit4, *cxDBCurrencyEdit5;
    QGroupBox *cxGroupBox1, *cxGroupBox2;
    QPushButton *cxButton1, *btsimpan, *btkeluar;
    platform::ui::FormBinder m_binder;
};

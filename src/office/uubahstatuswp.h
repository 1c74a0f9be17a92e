#pragma once

#include "platform/ui/WorkWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform::db {
class Query;
}

// Marks a taxpayer active ("Y") or inactive ("N") with the reason in upper
// case, and writes the audit row, as one unit of work. False (nothing written)
// when the number is not in the register.
bool SaveTaxpayerStatus(qint64 nopok, bool active, const QString &reason);

// The status window: finds one taxpayer by number, shows the register data and
// lets the clerk mark the taxpayer inactive with a reason, or active again.
class Tformubahstatuswp : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformubahstatuswp(QWidget *parent = nullptr);

    // "  &Prosses  >>": loads the taxpayer whose number is typed.
    void load();
    // "&Simpan": stores the status and reason of the loaded taxpayer.
    void save();

protected:
    void aboutToClose() override;

private:
    void clear();
    void changed();

    platform::db::Query *ZQpendaftaran;
    QLineEdit *enopok, *edtNPWPD;
    QLineEdit *pnama, *pal, *bnama, *bal, *nmkec, *nmkel, *bpos, *btel, *brtrw;
    QCheckBox *cxDBCheckBox1;
    QPlainTextEdit *cxDBMemo1;
    QLabel *Label5;
    QPushButton *btsimpan;
    // The loaded taxpayer (-1: none) and whether its status awaits saving.
    qint64 m_nopok = -1;
    bool m_pending = false;
};

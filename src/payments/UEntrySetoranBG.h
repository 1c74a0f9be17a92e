#pragma once

#include "platform/ui/WorkWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

// The giro note: the clerk types the particulars of a giro (bilyet giro) a
// taxpayer pays with (the taxpayer's name, the bank, the giro number and
// date, the account, the amount in whole rupiah) and prints the covering note
// (SuratBG.fr3) with the amount in figures and in words. Nothing is stored.
// Each time the note box `Keterangan` takes the focus it receives the giro's
// text once more.
class TFormEntrySetoranBG : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormEntrySetoranBG(QWidget *parent = nullptr);

    // "&Cetak Kartu", "&Keluar".
    void cetak();
    void keluar();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *cxMaskEdit2, *NamaWp, *NmBank, *NoBG;
    platform::ui::DateBox *TGLBG;
    platform::ui::AmountEdit *Jmlsetoran;
    QPlainTextEdit *Keterangan;
    QPushButton *btcetak, *btkeluar;
};

#pragma once

#include "platform/ui/WorkWindow.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The billboard permit notices: the billboard returns of a tax period (year,
// year and month, or year, month and day, as the ticks in front of the
// pickers say), a taxpayer, a location and the end of the display period
// (its year, month and day each ticked on its own), ordered by that end,
// printed on "srt pjk.fr3" with the letter number. "Kode", "Cara" and "Kode
// jalan" take part in no selection.
class TFormcetakSuratPeringatanReklame : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormcetakSuratPeringatanReklame(QWidget *parent = nullptr);

    void cetak();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QDateEdit *DateTimePicker1, *DateTimePicker2, *DateTimePicker3, *DateTimePicker4, *DateTimePicker5,
        *DateTimePicker6;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QLineEdit *edtnopok, *edtlokasi, *edtnosurat, *edtkode, *edtcara, *edtkdjalan;
    QPushButton *cxButton2;
    bool m_started = false;
};

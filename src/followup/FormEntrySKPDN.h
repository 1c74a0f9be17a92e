#pragma once

#include "followup/LetterWindow.h"

// "Form Entry  NIHIL": the nil assessment of a monthly return, written into
// the row's own columns (NONI, the nil date, the audit). The return is the
// one of "Sampai Bulan" (datebulan); "Bulan" (datetanggal) gives the last
// month the letter names. A stored audit date locks the audit tax.
// "&Simpan" stores the letter and prints "skpdN_new.fr3".
class TFormEntrySKPDN : public followup::LetterWindow {
    Q_OBJECT
public:
    explicit TFormEntrySKPDN(QWidget *parent = nullptr);

protected:
    bool loaded() override;
    bool save() override;

private:
    assessments::DocumentNumbering numbering() const;

    QDateEdit *datetanggal;
    QLineEdit *NOPER, *NONI;
    platform::ui::AmountEdit *PAJAKP, *RPSPER;
    platform::ui::DateBox *dateentryperiksa, *dateentryskpdn;
};

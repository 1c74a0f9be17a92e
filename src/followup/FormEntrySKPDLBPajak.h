#pragma once

#include "followup/LetterWindow.h"

// "Form Entry SKPDLB Pajak": the overpayment assessment of a return, a row of
// "reflebihbayar" per taxpayer, period and tax kind. "&Enter >>" finds the
// return row (of the day ticked in the day box, else the first of the month)
// and the overpayment row of that period and of the window's tax, or starts a
// new one that is stored only by "&Simpan". The overpaid amount RPLB =
// TERBAYAR - (PAJAKP + BULB + NALB) follows the amounts when the clerk leaves
// one of them (the penalty ADLB stays outside); a typed RPLB stands until
// then. "&Simpan" stores the row and prints "skpdlb_new.fr3".
class TFormEntrySKPDLBPajak : public followup::LetterWindow {
    Q_OBJECT
public:
    explicit TFormEntrySKPDLBPajak(QWidget *parent = nullptr);

protected:
    bool loaded() override;
    bool save() override;

private:
    void recompute();
    int taxKind() const;
    assessments::DocumentNumbering numbering() const;

    bool m_isNew = false;
    platform::db::Query *ZQSKPDLB;
    QLineEdit *NOPER, *NOLB;
    platform::ui::AmountEdit *PAJAK, *TERBAYAR, *PAJAKP, *BULB, *NALB, *ADLB, *RPLB;
    platform::ui::DateBox *dateentryperiksa, *dateentryskpdkb, *datebataskb;
    QDateEdit *datekbawal, *datekbakhir;
};

#pragma once

#include "followup/LetterWindow.h"

// "Form Entry SKPDKB Pajak": the underpayment assessment of a return found by
// an audit, written into the row's own SKPDKB columns. The amount due RPKB =
// PAJAKP + BUSTP + BUKB + NAKB follows the amounts when the clerk leaves one
// of them (the penalty ADKB stays outside); a typed RPKB stands until then.
// "&Simpan" stores the letter and prints "skdpkb_new.fr3"; "&Cetak SKPDKB New"
// reprints the issued letters of the period; "&Pembatalan SKPDKB", offered
// after the clerk chose to change an issued one, cancels it.
class TFormEntrySKPDKBPajak : public followup::LetterWindow {
    Q_OBJECT
public:
    explicit TFormEntrySKPDKBPajak(QWidget *parent = nullptr);

    void cetakBaru();
    void batal();

protected:
    bool loaded() override;
    bool save() override;

private:
    void recompute();
    assessments::DocumentNumbering numbering() const;
    // Prints the letters of the rows the condition selects.
    void print(const QString &condition, const platform::db::BoundStatement &values);

    Money m_bustp;
    QLineEdit *NOPER, *NOKB;
    platform::ui::AmountEdit *PAJAK, *RPSSP, *PAJAKP, *BUKB, *NAKB, *ADKB, *RPKB;
    platform::ui::DateBox *dateentryperiksa, *dateentryskpdkb, *datebataskb;
    QDateEdit *datekbawal, *datekbakhir;
    QPushButton *btcetak, *btbatal;
};

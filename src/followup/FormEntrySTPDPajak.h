#pragma once

#include "followup/LetterWindow.h"

// "Form Entry STPD Pajak": a tax bill on a return row. The interest BUSTP is
// 2 % of the tax PAJAK per month ("Jumlah Bulan"), the bill's amount RPSTP is
// the tax. "&Simpan" writes the bill into exactly the row shown; nothing is
// printed and no audit row is written. The menu hides the month for the
// permanent billboards, whose rows are yearly; "ke" narrows an advertisement
// search to one location.
class TFormEntrySTPDPajak : public followup::LetterWindow {
    Q_OBJECT
public:
    explicit TFormEntrySTPDPajak(QWidget *parent = nullptr);

protected:
    bool loaded() override;
    bool save() override;
    std::optional<int> searchMonth() const override;
    void showAccount() override;

private:
    void monthsChanged();

    Money m_tax;
    platform::db::Query *ZQrekening;
    QLineEdit *NOSKP, *NOSSP, *NOPER, *NOSTP, *cxSpinEdit1;
    platform::ui::AmountEdit *RPSKP, *RPSSP, *RPSPER, *BUSTP, *RPSTP;
    platform::ui::DateBox *cxDateSKP, *cxDateSSP, *cxDatePER, *dateentrystp, *datebatasstp;
};

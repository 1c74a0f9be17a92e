#pragma once

#include "collection/LetterWindow.h"

// Reminder letters for underpayment assessments (SKPDKB) of one tax kind and
// year for which no principal receipt of kind "K" is booked: those paid at
// the counter and not yet booked by the bank are still listed. "Cetak Surat
// Teguran" (cxButton1) prints a letter for every listed row on "surat
// teguran pajak.fr3"; the letter number (cxMaskEdit1) may be empty.
class TFormCetakSTPDSKPDKB : public collection::LetterWindow {
    Q_OBJECT
public:
    explicit TFormCetakSTPDSKPDKB(QWidget *parent = nullptr);

    void cetak();

protected:
    std::optional<platform::db::BoundStatement> search() override;

private:
    QPushButton *cxButton1;
};

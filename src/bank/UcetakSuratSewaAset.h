#pragma once

#include "bank/LetterFilterWindow.h"

// The list of asset rents "daftar sewaaset.fr3" by tax period, taxpayer and
// rent date: "&Cetak" (cxButton2; the window stays open) or in small format
// ("&Cetak Format Kecil", cxButton1; the window closes after it).
class TFormcetakSuratSewaAset : public bank::LetterFilterWindow {
    Q_OBJECT
public:
    TFormcetakSuratSewaAset();
    void cetak(bool small);

    QPushButton *cxButton2, *cxButton1;
};

#pragma once

#include "bank/LetterFilterWindow.h"

// The asset-rent letters: "&Cetak" (cxButton2) and "&Cetak Keringanan"
// (cxButton3) list the rent rows of the tax period and taxpayer in the
// letter grid, where the letters are printed, and the window closes.
class TFormcetakSewaAset : public bank::LetterFilterWindow {
    Q_OBJECT
public:
    TFormcetakSewaAset();
    void cetak();

    QPushButton *cxButton2, *cxButton3;
};

#pragma once

#include "bank/LetterFilterWindow.h"

// The guarantee letters: "&Cetak" (cxButton2) lists the billboard rows that
// pass the filters in the letter grid, where the letters are printed, and
// the window closes. "Jenis Reklame" is shown but not applied.
class TFormcetakJabong : public bank::LetterFilterWindow {
    Q_OBJECT
public:
    TFormcetakJabong();
    void cetak();

    QPushButton *cxButton2;
};

#pragma once

#include "bank/LetterFilterWindow.h"

// The guarantee list "daftar jabong.fr3" of the billboard rows with a
// guarantee number ("&Cetak", cxButton2; the window stays open), or in small
// format of every billboard row that passes the filters ("&Cetak Format
// Kecil", cxButton1; the window closes after it).
class TFormcetakDaftarJabong : public bank::LetterFilterWindow {
    Q_OBJECT
public:
    TFormcetakDaftarJabong();
    void cetak(bool small);

    QPushButton *cxButton2, *cxButton1;
};

#pragma once

#include "books/ReceiptsBookWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The taxpayers' receipts list ("Form Cetak Daftar Setoran"): the receipts of
// the day, month or year typed into the three boxes of "Tanggal Setor" (the
// year minus 2000, the month, the day; every receipt with the year box
// empty), one line per receipt row, in the result grid with "daftar setoran
// harian.fr3". The boxes take digits only.
class TFcetakdaftarsetoran : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit TFcetakdaftarsetoran(QWidget *parent = nullptr);

    void cetak();

private:
    QLineEdit *Edit1, *Edit2, *Edit3;
    QLabel *Label6;
    QPushButton *cxButton1;
};

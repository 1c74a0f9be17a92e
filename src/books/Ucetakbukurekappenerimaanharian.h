#pragma once

#include "books/ReceiptsBookWindow.h"

class QDateEdit;
class QPushButton;

// The daily receipts recap per tax ("Form Rekapitulasi Penerimaan Harian "):
// for the chosen month, one line per booking day with the principal and the
// interest and penalty of each tax kind, in the result grid with "BUKU
// REKAPITULASI PENERIMAAN HARIAN PENGELOLAAN KEUANGAN.fr3". A month without
// receipts is shown as an empty grid.
class TFRekapPenerimaanHarian : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit TFRekapPenerimaanHarian(QWidget *parent = nullptr);

    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QPushButton *cxButton2;
};

#pragma once

#include "books/ReceiptsBookWindow.h"

class QDateEdit;
class QLabel;
class QPushButton;

// The general cash book ("Form Cetak BKU"): every receipt booked on a day
// ("Hari" shown) or in a month ("Hari" hidden), as its two menu entries
// choose, in the result grid with "BUKU KAS UMUM HARIAN.fr3". Switching
// between the entries keeps the picked year, month and day.
class TFormcetakbku : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit TFormcetakbku(QWidget *parent = nullptr);

    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker1, *DateTimePicker2, *DateTimePicker3;
    QLabel *Label2;
    QPushButton *cxButton2;
};

#pragma once

#include "books/ReceiptsBookWindow.h"

class QComboBox;
class QPushButton;
namespace platform::db {
class Query;
}

// The daily recap print ("Buku Rekap Harian"): the daily receipts recap per
// tax of the month and year chosen under "Tanggal Setor :", previewed with
// "REKAPITULASI_PENERIMAAN HARIAN.fr3" through the window's own report
// queries (the main window's report datasets stay as they are). The year list
// runs from 2000 to the server's year.
class TFormrekapharian : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit TFormrekapharian(QWidget *parent = nullptr);

    void cetak();

protected:
    void firstShown() override;

private:
    platform::db::Query *ZQuery2, *ZQheader;
    QComboBox *ComboBox1, *ComboBox2;
    QPushButton *cxButton1;
};

#pragma once

#include "books/ReceiptsBookWindow.h"

class QDateEdit;
class QLabel;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class LookupCombo;
}

// The bank's daily report of receipts ("Form Cetak Realisasasi BPD"): the
// receipts the regional bank booked itself on the report day, in the result
// grid with "laporanharianpenerimaanbpd.fr3". Its two menu entries show or
// hide the teller list ("Petugas"): with the list shown, only the rows that
// the chosen teller's validation stamped.
class TFormcetakrealisasiBPD : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit TFormcetakrealisasiBPD(QWidget *parent = nullptr);

    void cetak();

protected:
    void firstShown() override;

private:
    platform::db::Query *ZQuserbank;
    QDateEdit *DateTimePicker2;
    QLabel *Lblpetugas;
    platform::ui::LookupCombo *DBLookupPetugas;
    QPushButton *cxButton2;
};

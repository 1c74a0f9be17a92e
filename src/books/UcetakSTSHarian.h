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

// The daily deposit note ("Form Cetak STS Harian"): for the deposit day
// ("Tanggal Setor"), the note of a tax account ("Rekening Pajak", "&Cetak STS
// Pajak": the day's bank receipts of the tax) or of an interest, penalty or
// asset-rent account ("Rekening Denda", "&Cetak STS Denda": every receipt of
// the account), printed with "cetakstsbank.fr3". Both account lists hold the
// accounts with receipts on the day shown: they are loaded when the window is
// shown and again whenever the day changes, typed or picked.
class TFormCetakSTSHarian : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit TFormCetakSTSHarian(QWidget *parent = nullptr);

    void printTaxNote();
    void printPenaltyNote();

protected:
    void firstShown() override;

private:
    void loadAccounts();
    // The label under a list: the account of its chosen row.
    void showAccount(platform::ui::LookupCombo *list, QLabel *label, bool taxAccount);
    void print(platform::ui::LookupCombo *list, bool taxAccount);

    platform::db::Query *zrefrekening, *refrekening2;
    QDateEdit *DateTimePicker2;
    platform::ui::LookupCombo *DBLookupComboBox2, *DBLookupComboBox1;
    QLabel *cxDBLabel1, *cxDBLabel2;
    QPushButton *cxButton2, *cxButton1;
};

#pragma once

#include "collection/LetterWindow.h"

// Reminder letters for unpaid billboard assessments of one year, permanent
// or incidental billboards only where "Jenis Reklame" (cxComboBox2) says so:
// an invitation to the office ("Cetak Surat Teguran ", cxButton1) for every
// listed row, on "surat teguran pajak hotel.fr3"; the letter number and both
// days of the invitation are required.
class TFormCetakSTPDSKPD : public collection::LetterWindow {
    Q_OBJECT
public:
    explicit TFormCetakSTPDSKPD(QWidget *parent = nullptr);

    void cetak();

protected:
    std::optional<platform::db::BoundStatement> search() override;

private:
    QComboBox *cxComboBox2;
    QPushButton *cxButton1;
};

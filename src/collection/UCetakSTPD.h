#pragma once

#include "collection/LetterWindow.h"
#include "services/ReturnEntry.h"

// Reminder letters for self-assessed returns of one tax kind and year that
// declare turnover and tax and carry no paid amount: "Cetak Surat Teguran
// Semua" (cxButton1) prints a letter for every row of the window's last
// search, "Cetak Surat Teguran" (cxButton3) for exactly the ticked rows, on
// "surat teguran pajak hotel.fr3". The letter number (cxMaskEdit1) may be empty.
class TFormCetakSTPD : public collection::LetterWindow {
    Q_OBJECT
public:
    explicit TFormCetakSTPD(QWidget *parent = nullptr);

    void cetakSemua();
    void cetakTerpilih();

protected:
    std::optional<platform::db::BoundStatement> search() override;
    void searched() override;

private:
    QList<ReturnKey> m_keys; // the key of each grid row
    QPushButton *cxButton3, *cxButton1;
};

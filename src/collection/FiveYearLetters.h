#pragma once

#include "collection/LetterWindow.h"
#include "collection/rules/LetterRules.h"

// The five-year arrears letters: per taxpayer the arrears of the tax years
// of "Tahun Pajak" (date1) to "S/D" (date2, always date1 + 4 years) side by
// side with their total. "Cetak Surat Teguran" (cxButton3) prints the month
// rows of the ticked taxpayers on "surat teguran pajak airtanah.fr3", from
// the table the search read; "Cetak Daftar" (cxButton1) a letter for every
// listed taxpayer on "surat teguran pajak hotel.fr3" (letter number and both
// days required); "Cetak Daftar Teguran" (cxButton5) writes the grid to an
// .xlsx file. The groundwater window and the window of the other taxes
// differ only in where the table comes from.
class FiveYearLetterWindow : public collection::LetterWindow {
    Q_OBJECT
public:
    void cetakSuratTeguran();
    void cetakDaftar();

protected:
    FiveYearLetterWindow(const collection::LetterShape &shape, QWidget *parent);

    // The table to search; nothing after the message.
    virtual const returns::ReturnTable *table() = 0;
    std::optional<platform::db::BoundStatement> search() override;
    void showEvent(QShowEvent *event) override;

    collection::FiveYears years() const;

    QDateEdit *date2;
    QPushButton *cxButton3, *cxButton1, *cxButton5;
    collection::FiveYears m_searchYears; // the years of the last search
};

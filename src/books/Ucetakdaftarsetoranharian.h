#pragma once

#include "books/ReceiptsBookWindow.h"

#include <QDate>

class QDateEdit;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class LookupCombo;
}

// The daily receipts book of one tax kind ("Rekening"): the upper group
// prints the book of one day (year, month and day), the lower one the book of
// a range of days ("Tgl. Awal" to "Tgl. Akhir"), each in full size ("&Cetak",
// through the main window's report) or in small format ("&Cetak Kecil",
// PrintDotMatrix through the window's own report queries, after which the
// window closes). Both lists choose the tax kind of every print. The pickers
// offer the days from 1 January 2000 (the books keep the year in two digits)
// and the day picker only the days of the chosen month.
class Tcetaksetoranharian : public books::ReceiptsBookWindow {
    Q_OBJECT
public:
    explicit Tcetaksetoranharian(QWidget *parent = nullptr);

    // "&Cetak" and "&Cetak Kecil" of the day book and of the range book.
    void printDay(bool small);
    void printRange(bool small);

protected:
    void firstShown() override;

private:
    // The tax kind (AYT) of the list's current row; 0 when the list is empty.
    int taxKind() const;
    void print(const QDate &first, const QDate &last, const QDate &shownDay, bool small);

    platform::db::Query *zrefrekening, *ZQDotReport, *ZQvDotreport;
    platform::ui::LookupCombo *DBLookupComboBox1, *DBLookupComboBox2;
    QDateEdit *DateTimePicker1, *DateTimePicker2, *DateTimePicker3, *DateTimePicker4, *DateTimePicker5;
    QPushButton *cxButton1, *cxButton2, *cxButton3, *cxButton4;
};

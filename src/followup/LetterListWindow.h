#pragma once

#include "platform/ui/WorkWindow.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DateBox;
class LookupCombo;
} // namespace platform::ui

namespace followup {

// Where a list's letters are kept: the return table of the chosen tax kind,
// or the overpayment table.
enum class LetterSource { ReturnTable, Overpayments };

struct LetterListSetup {
    const char *name = nullptr;
    QString caption;
    QString yearCaption;  // "Masa Pajak", "Tahun Pajak"
    QString templateName; // "daftar skpdkb.fr3"
    LetterSource source = LetterSource::ReturnTable;
    QString number;               // the number column: "NOKB"
    QString dateSuffix;           // the issue date's columns TH<suffix>, BL<suffix>, HR<suffix>: "KB"
    bool emptyIsNotFound = false; // "Tidak ada data ditemukan...!!!" instead of an empty list
};

// The lists of the follow-up letters (underpayment assessments, instalment
// decisions, overpayment and nil assessments) are one family: for a tax kind
// ("Rekening", the first kind until one is chosen) and a tax year, the
// letters issued on the day of "Tanggal Cetak", or, with that date empty, in
// the year typed into the first small edit (narrowed by the month and the day
// edits), in the order of their numbers, with the header "judul" (the kind's
// title) and "bulanstr" (the month's name). Only letters with a number above
// 0 and the issue date are listed. The select reads one year's letters of one
// table by the indexed issue date.
class LetterListWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    // "&Cetak".
    void cetak();

protected:
    LetterListWindow(const LetterListSetup &setup, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

private:
    // The tax kind chosen (the first of the list until one is chosen).
    QString chosenKind() const;

    const LetterListSetup m_setup;
    bool m_started = false;
    platform::db::Query *zrefrekening;
    platform::ui::LookupCombo *cbrekening;
    QDateEdit *datetahun;
    platform::ui::DateBox *datecetak;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QLabel *Label6;
    QPushButton *cxButton1;
};

} // namespace followup

// "Form Cetak Daftar SKPDKB": the underpayment assessments, "daftar skpdkb.fr3".
class TcetakSKPDKB : public followup::LetterListWindow {
    Q_OBJECT
public:
    explicit TcetakSKPDKB(QWidget *parent = nullptr);
};

// "Form Cetak Daftar Angsuran": the instalment decisions, "daftar angsuran.fr3".
class TFormcetakdaftarAngsuran : public followup::LetterListWindow {
    Q_OBJECT
public:
    explicit TFormcetakdaftarAngsuran(QWidget *parent = nullptr);
};

// "Form Cetak Daftar SKPDLB": the overpayment assessments, "daftar skpdlb.fr3".
class TcetakSKPDLB : public followup::LetterListWindow {
    Q_OBJECT
public:
    explicit TcetakSKPDLB(QWidget *parent = nullptr);
};

// "Form Cetak Daftar SKPD Nihil": the nil assessments, "daftar skpdnihil.fr3";
// an empty list is told instead of printed.
class TcetakSKPDNihil : public followup::LetterListWindow {
    Q_OBJECT
public:
    explicit TcetakSKPDNihil(QWidget *parent = nullptr);
};

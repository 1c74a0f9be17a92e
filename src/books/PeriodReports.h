#pragma once

#include "books/ReceiptsBookWindow.h"
#include "books/rules/ReceiptRules.h"

#include <memory>
#include <optional>

class QDateEdit;
class QPushButton;
namespace platform::db {
class Query;
struct BoundStatement;
} // namespace platform::db
namespace platform::ui {
class LookupCombo;
}

namespace books {

// The accounts a report of one account offers (LedgerAccounts), keyed by the
// whole account; before any choice the first.
class AccountList {
public:
    explicit AccountList(QWidget *owner);
    platform::ui::LookupCombo *combo() const { return m_combo; }
    void open();
    // The chosen account; nullopt, after a message, when the list is empty.
    std::optional<AccountParts> chosen() const;

private:
    platform::db::Query *m_query;
    platform::ui::LookupCombo *m_combo;
};

// The treasurer's periodic reports: a group of pickers and "&Cetak"; the rows
// and header go to the report datasets and the shared result grid prints them
// with the member's template.
class PeriodReportWindow : public ReceiptsBookWindow {
    Q_OBJECT
public:
    // "&Cetak".
    virtual void cetak() = 0;

protected:
    PeriodReportWindow(const QString &name, const QString &title, QWidget *parent);
    // Lays out the group "GroupBox1": each picker or list beside its label, then the button.
    void layOut(const QString &groupCaption, const QList<QPair<QString, QWidget *>> &rows, QPushButton *button);
    // Fills the report datasets and opens the result grid with `templateName`;
    // an empty result gives NotFound when `emptyIsNotFound`.
    static void showReport(const platform::db::BoundStatement &rows, const platform::db::BoundStatement &header,
                           bool emptyIsNotFound, const QString &templateName);
};

// A report of one picked date ("Tanggal Setor", `DateTimePicker1` in
// `format`, from the server's date): the button under its own name.
class DateReportWindow : public PeriodReportWindow {
    Q_OBJECT
protected:
    DateReportWindow(const QString &name, const QString &title, const QString &groupCaption, const QString &format,
                     const char *buttonName, QWidget *parent);
    void firstShown() override;
    QDate picked() const;

private:
    QDateEdit *DateTimePicker1;
};

// A report of a picked month of a year (`DateTimePicker2` "Tahun",
// `DateTimePicker1` "Bulan", "&Cetak" `cxButton2`), with the account list
// `DBLookupComboBox1` or the day `DateTimePicker3` where the member has them.
class MonthReportWindow : public PeriodReportWindow {
    Q_OBJECT
protected:
    struct Shape {
        bool account = false;
        bool day = false;
        bool monthFromToday = false; // the month picker starts on the server's date, not its month's first
    };
    MonthReportWindow(const QString &name, const QString &title, const QString &groupCaption, Shape shape,
                      QWidget *parent);
    void firstShown() override;
    // The first of the picked month; with a day picker, the picked day.
    QDate picked() const;
    // The chosen account (nullopt after a message).
    std::optional<AccountParts> account() const { return m_accounts->chosen(); }

private:
    Shape m_shape;
    std::unique_ptr<AccountList> m_accounts;
    QDateEdit *DateTimePicker2, *DateTimePicker1, *DateTimePicker3 = nullptr;
};

} // namespace books

// Deposits to the bank up to a day ("Form Laporan Setoran BKP ke BPD").
class TFcetaklaporansetoranbkp : public books::DateReportWindow {
    Q_OBJECT
public:
    explicit TFcetaklaporansetoranbkp(QWidget *parent = nullptr);
    void cetak() override;
};

// The attachment of the treasurer's daily report.
class TFcetakLampiranLaporanHarian : public books::DateReportWindow {
    Q_OBJECT
public:
    explicit TFcetakLampiranLaporanHarian(QWidget *parent = nullptr);
    void cetak() override;
};

// The attachment of the treasurer's monthly report, with the yearly targets.
// The picker shows month and year; the header's day is the day it holds.
class TFcetakLampiranLaporanBulanan : public books::DateReportWindow {
    Q_OBJECT
public:
    explicit TFcetakLampiranLaporanBulanan(QWidget *parent = nullptr);
    void cetak() override;
};

// The daily realisation of receipts.
class TFormcetakPenerimaanBKP : public books::MonthReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakPenerimaanBKP(QWidget *parent = nullptr);
    void cetak() override;
};

// The regional taxes' deposits against their yearly targets.
class TFormcetakRealisasipajakD : public books::MonthReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakRealisasipajakD(QWidget *parent = nullptr);
    void cetak() override;
};

// The percentage realisation of one tax kind against its targets: the
// sub-accounts' receipts are read into `zrealisasi` and handed on with their
// percentages of the target (books::WithPercentages).
class TFormcetakpersentaserealisasi : public books::MonthReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakpersentaserealisasi(QWidget *parent = nullptr);
    void cetak() override;

private:
    platform::db::Query *zrealisasi;
};

// The subsidiary ledger of one account and month: the treasurer's deposits
// with the year's three totals, computed first into `zperhitungan`.
class TFormcetakBukupembantu : public books::MonthReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakBukupembantu(QWidget *parent = nullptr);
    void cetak() override;

private:
    platform::db::Query *zperhitungan;
};

// The same ledger over the booked guarantee receipts.
class TFormcetakBukupembantuJabong : public books::MonthReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakBukupembantuJabong(QWidget *parent = nullptr);
    void cetak() override;

private:
    platform::db::Query *zperhitungan;
};

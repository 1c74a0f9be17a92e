#pragma once

#include "books/ReceiptsBookWindow.h"
#include "books/rules/ReceiptRules.h"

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

// The treasurer's periodic reports: a group of pickers and "&Cetak"; the rows
// and header go to the report datasets and the shared result grid prints them
// with the member's template.
class PeriodReportWindow : public ReceiptsBookWindow {
    Q_OBJECT
protected:
    PeriodReportWindow(const QString &name, const QString &title, QWidget *parent);
    // Lays out the group: each picker or list beside its label, then the button.
    void layOut(const char *groupName, const QString &groupCaption,
                const QList<QPair<QString, QWidget *>> &rows, QPushButton *button);
    // Fills the report datasets and opens the result grid with `templateName`;
    // an empty result gives NotFound when `emptyIsNotFound`.
    static void showReport(const platform::db::BoundStatement &rows, const platform::db::BoundStatement &header,
                           bool emptyIsNotFound, const QString &templateName);
};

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

} // namespace books

// Deposits to the bank up to a day ("Form Laporan Setoran BKP ke BPD").
class TFcetaklaporansetoranbkp : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFcetaklaporansetoranbkp(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker1;
    QPushButton *cxButton1;
};

// The attachment of the treasurer's daily report.
class TFcetakLampiranLaporanHarian : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFcetakLampiranLaporanHarian(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker1;
    QPushButton *cxButton1;
};

// The attachment of the treasurer's monthly report, with the yearly targets.
// The picker shows month and year; the header's day is the day it holds.
class TFcetakLampiranLaporanBulanan : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFcetakLampiranLaporanBulanan(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker1;
    QPushButton *cxButton3;
};

// The daily realisation of receipts.
class TFormcetakPenerimaanBKP : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakPenerimaanBKP(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker2, *DateTimePicker1, *DateTimePicker3;
    QPushButton *cxButton2;
};

// The regional taxes' deposits against their yearly targets.
class TFormcetakRealisasipajakD : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakRealisasipajakD(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker2, *DateTimePicker1;
    QPushButton *cxButton2;
};

// The percentage realisation of one tax kind against its targets.
class TFormcetakpersentaserealisasi : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakpersentaserealisasi(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    books::AccountList m_accounts;
    platform::ui::LookupCombo *DBLookupComboBox1;
    QDateEdit *DateTimePicker2, *DateTimePicker1;
    QPushButton *cxButton2;
};

// The subsidiary ledger of one account and month: the treasurer's deposits.
class TFormcetakBukupembantu : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakBukupembantu(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    books::AccountList m_accounts;
    platform::ui::LookupCombo *DBLookupComboBox1;
    QDateEdit *DateTimePicker2, *DateTimePicker1;
    QPushButton *cxButton2;
    platform::db::Query *zperhitungan;
};

// The same ledger over the booked guarantee receipts.
class TFormcetakBukupembantuJabong : public books::PeriodReportWindow {
    Q_OBJECT
public:
    explicit TFormcetakBukupembantuJabong(QWidget *parent = nullptr);
    void cetak();

protected:
    void firstShown() override;

private:
    QDateEdit *DateTimePicker2, *DateTimePicker1;
    QPushButton *cxButton2;
    platform::db::Query *zperhitungan;
};

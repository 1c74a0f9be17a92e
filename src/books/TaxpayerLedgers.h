#pragma once

#include "books/TaxpayerLedger.h"
#include "platform/ui/WorkWindow.h"

#include <functional>
#include <optional>

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
struct BoundStatement;
} // namespace platform::db
namespace platform::ui {
class AmountEdit;
class DataGrid;
class LookupCombo;
} // namespace platform::ui

namespace books {

// The two taxpayer ledgers: the tax kind `lookpajak`, the year `date1`, the
// taxpayer number `enomor` (Enter runs the ledger), the grid, the four totals
// and "CETAK". The inputs are checked in one order before any statement runs.
class TaxpayerLedgerWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    // "Data tidak ditemukan"
    static const QString NotFound;

protected:
    TaxpayerLedgerWindow(const QString &name, const QString &title, const QString &searchCaption, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    // The key of the inputs, or nullopt after the message of the first that is missing.
    std::optional<LedgerKey> readKey();
    // The totals' captions and controls in a row under the grid.
    void setTotals(const Money &skpd, const Money &sspd, const Money &skpdkb, const Money &sskd);
    void clearShown();
    void placeButtons(const QList<QPushButton *> &buttons);
    using Statement = std::function<platform::db::BoundStatement(const LedgerKey &)>;
    // Empties the grid, checks the inputs and shows the rows; the key, or
    // nullopt after the message that stopped it.
    std::optional<LedgerKey> showLedger(const Statement &rows);
    // Checks the inputs and fills the report datasets; false after the
    // message that stopped it ("Data tidak ditemukan" without rows).
    bool printLedger(const Statement &rows, const Statement &header);
    // Opens the rows; false, after NotFound, when there are none.
    static bool openRows(platform::db::Query &query, const platform::db::BoundStatement &rows);
    virtual void search() = 0;
    virtual void print() = 0;

    platform::db::Query *ZQjenispajak, *ZQdataview;
    platform::ui::LookupCombo *lookpajak;
    QDateEdit *date1;
    QLineEdit *enomor;
    QPushButton *cxButton2, *cxButton3, *cxButton4, *cxButton5 = nullptr;
    QLabel *cxDBLabel1, *cxDBLabel2;
    platform::ui::DataGrid *grid;
    platform::ui::AmountEdit *cxCurrencyEdit1, *cxCurrencyEdit2, *cxCurrencyEdit3, *cxCurrencyEdit4;

private:
    bool m_started = false;
    QHBoxLayout *m_buttons = nullptr;
};

Money sumOf(const platform::db::Query &query, const char *field);

} // namespace books

// The current taxpayer ledger ("Form Pembukuan Pajak V2"): the taxpayer's
// receipts against the return rows they pay, the instalments with their
// receipts and the underpayment receipts of the year.
class TFormPembukuanPajakV2 : public books::TaxpayerLedgerWindow {
    Q_OBJECT
public:
    explicit TFormPembukuanPajakV2(QWidget *parent = nullptr);
    void view();
    void cetak();
    void cari();

protected:
    void search() override { view(); }
    void print() override { cetak(); }

private:
    platform::db::Query *ZQdatawp;
};

// The older taxpayer ledger ("Form Pembukuan Pajak"): the taxpayer's return
// rows of the year with their own payment and underpayment columns and the sum
// of their instalment and underpayment receipts.
class TFormPembukuanPajak : public books::TaxpayerLedgerWindow {
    Q_OBJECT
public:
    explicit TFormPembukuanPajak(QWidget *parent = nullptr);
    void cariData();
    void cetak();

protected:
    void search() override { cariData(); }
    void print() override { cetak(); }
};

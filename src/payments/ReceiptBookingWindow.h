#pragma once

#include "payments/OtherPaymentWindow.h"
#include "payments/OtherPayments.h"

namespace platform::ui {
class DataGrid;
}

namespace payments {

// What the other-receipts and the treasurer's-deposit windows share: the
// search finds the account and the earlier rows of the window's own kind of
// that depositor, day (and number); when there are some, the clerk is asked
// whether the new row replaces them ("HAPUS DATA SEBELUMNYA ?"). Yes: the
// payment group opens, and the save replaces them; No: they are shown, not
// changed. Nothing is written before "&Simpan", which books the row
// (BookReceipt) in one transaction. The earlier rows are listed in
// `gridsetoran`.
class ReceiptBookingWindow : public OtherPaymentWindow {
    Q_OBJECT
public:
    void cari() override;
    void simpan() override;

protected:
    ReceiptBookingWindow(const QString &name, ReceiptKind kind, const OtherPaymentSetup &setup,
                         QWidget *parent = nullptr);

private:
    ReceiptKind m_kind;
    platform::db::Query *ZQSETBPD;
    platform::ui::DataGrid *gridsetoran;
    std::optional<Search> m_search;
    int m_replacing = 0;
};

} // namespace payments

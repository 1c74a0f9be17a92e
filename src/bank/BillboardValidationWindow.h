#pragma once

#include "bank/BillboardOrders.h"
#include "bank/BillboardWindow.h"

#include <QList>

class QComboBox;
namespace platform::ui {
class AmountEdit;
class DateBox;
} // namespace platform::ui

namespace bank {

// The validation of a billboard's guarantee or rent into an order for the
// bank: Proses finds the row and its order; without an order it shows the
// new one ("Tanggal Setor" the server's date, the slip number, "Validasi
// (Y/T)") for "&Simpan", which writes it and prints the sheet; an existing
// order is shown and cannot be saved again. "&Cetak Validasi" (shown to the
// operator "kolbandir" alone) prints the sheet again.
class BillboardValidationWindow : public BillboardWindow {
    Q_OBJECT
public:
    void proses() override;
    void simpan() override;
    void cetak() override;

protected:
    // An amount shown: its field, the column of the row it comes from before
    // the order exists, and the order's column afterwards.
    struct ShownAmount {
        platform::ui::AmountEdit *edit;
        QString rowColumn, orderColumn;
    };
    BillboardValidationWindow(const QString &name, const QString &caption, const QString &slipCaption);
    void showEvent(QShowEvent *event) override;

    // Opens the row of the key; false after its message when there is none.
    virtual bool openRow(platform::db::Query &row, const BillboardKey &key) = 0;
    virtual void openOrder(platform::db::Query &order, const BillboardKey &key) = 0;
    // The row has what an order is made of.
    virtual bool hasAmount(const platform::db::Query &row) const = 0;
    virtual QString validate(const OrderValidation &validation) = 0;
    virtual QString validatedText() const = 0;
    virtual QString noAmountText() const = 0;
    virtual QString rowTable() const = 0;
    virtual QString sheetTemplate() const = 0;

    // Adds an amount row to the group.
    void addAmount(const char *name, const QString &caption, const QString &rowColumn, const QString &orderColumn);

    platform::ui::DateBox *datesetor, *dateentrysspd;
    QLineEdit *NOSSP;
    QComboBox *cxDBComboBox1;

private:
    void setOpen(bool open);

    QList<ShownAmount> m_amounts;
    BillboardKey m_key;
    bool m_open = false;
};

} // namespace bank

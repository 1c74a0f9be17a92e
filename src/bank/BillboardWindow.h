#pragma once

#include "bank/BillboardRows.h"
#include "platform/ui/WorkWindow.h"

class QDateEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bank {

// What the guarantee and asset-rent windows share: the billboard's key
// ("No. Pokok WP" `enopok`, the year `datetahun`, for an incidental or
// semi-permanent billboard the month `datebulan` and day `datehari`, the
// location `elokasi`; the menu shows or hides the month and day, which is
// the one switch between the permanent key and the other), "  &Proses  >>"
// (`cxButton4`), the group of what was found (hidden until a row is shown):
// the taxpayer's name and address and the row's account, and the buttons
// `btsimpan`, `btcetak` and `btkeluar`. The pickers start at the server's
// date.
class BillboardWindow : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    BillboardWindow(const QString &name, const QString &caption, const QString &groupTitle,
                    const QString &printCaption);

    // Finds the row of the typed key and shows it.
    virtual void proses() = 0;
    virtual void simpan() = 0;
    virtual void cetak() = 0;

protected:
    void showEvent(QShowEvent *event) override;

    // The month and day pickers are hidden: a permanent billboard's yearly row.
    bool permanent() const;
    // The typed key (the month and day 0 for a permanent billboard).
    BillboardKey typedKey() const;
    // The taxpayer of the row and, when the register has them, the name and
    // address and the account the row names; cleared otherwise.
    void showTaxpayer(const platform::db::Query &row);
    QString accountName() const;
    // The rows of `table` at the typed key joined to their taxpayers into the
    // report rows, the account name into the header, and the template printed.
    void printRows(const QString &table, const QString &templateName);

    // The form of the group, where a window adds its rows.
    QFormLayout *form() const { return m_form; }
    // The row of buttons, where a window adds its own before btsimpan.
    QHBoxLayout *buttons() const { return m_buttons; }

    QLabel *lblnamaform, *lblnmtabel, *Label12;
    QLineEdit *enopok, *elokasi;
    QDateEdit *datetahun, *datebulan, *datehari;
    QPushButton *cxButton4;
    QGroupBox *cxGroupBox2;
    QLabel *cxDBLabel1, *cxDBLabel2, *lblrekening;
    QLineEdit *cxButtonEdit1;
    QPushButton *btsimpan, *btcetak, *btkeluar;

private:
    QFormLayout *m_form;
    QHBoxLayout *m_buttons;
    bool m_started = false;
};

} // namespace bank

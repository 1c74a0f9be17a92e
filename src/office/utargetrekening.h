#pragma once

#include "platform/ui/WorkWindow.h"

#include <QVariantList>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
class LookupCombo;
}

// The yearly revenue targets of the budget accounts: listed by budget year and
// tax kind, added for an account picked in the target account picker, and
// changed one row (account and year) at a time.
class Tformtargetrekening : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformtargetrekening(QWidget *parent = nullptr);

    // "Proses Filter  >>": the targets of the chosen year, tax kind and sub-kind.
    void filter();
    // The target account picker hands over the account chosen for a new target.
    void takeAccount(const platform::db::Query &account);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void kindChosen();
    void showChange(int row);
    void change();
    void showAdd();
    void save();
    void closeAdd();
    void reread();

    platform::db::Query *ZQjenispajak, *ZQsubjenispajak, *zqtargetrekening;
    platform::ui::LookupCombo *DBLookupComboBox1, *DBLookupComboBox2;
    QDateEdit *DateTimePicker1;
    platform::ui::DataGrid *cxGrid1DBTableView1;
    QGroupBox *Panel2, *Panel5;
    QLineEdit *thanggaran, *txtnmrekening, *cxCurrencyAnggaran;
    QSpinBox *cxSpinEdit1;
    QLineEdit *cxDBTextEdit1, *cxDBCurrencyEdit1, *cxButtonEdit1;
    bool m_shown = false;
    // The row being changed: its twelve account parts and its year.
    QVariantList m_changeKey;
    // The account of the new target: its twelve parts (SUB is not kept).
    QVariantList m_newAccount;
};

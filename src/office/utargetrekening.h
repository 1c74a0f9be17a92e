#pragma once

#include "platform/ui/WorkWindow.h"
#include "rules/Money.h"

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
class AmountEdit;
class DataGrid;
class LookupCombo;
} // namespace platform::ui

// A new yearly target: the budget year (2016), the account's twelve parts URS
// to JEN (SUB is not kept), the name the clerk typed and the amount.
struct NewTarget {
    int year;
    QVariantList account;
    QString name;
    Money amount;
};
// Stores the target, unless the account has one for that year already; the
// refusal for the clerk, empty when stored. Throws DbError.
QString AddTarget(const NewTarget &target);

// A changed amount of the target of one account (its twelve parts) and year.
struct TargetChange {
    int year;
    QVariantList account;
    Money amount;
};
// Stores the amount; the refusal when the target is gone, empty when stored. Throws DbError.
QString ChangeTarget(const TargetChange &change);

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
    QLineEdit *thanggaran, *txtnmrekening;
    platform::ui::AmountEdit *cxCurrencyAnggaran;
    QSpinBox *cxSpinEdit1;
    QLineEdit *cxDBTextEdit1, *cxButtonEdit1;
    platform::ui::AmountEdit *cxDBCurrencyEdit1;
    bool m_shown = false;
    // The row being changed: its twelve account parts (empty when none) and its year.
    QVariantList m_changeAccount;
    int m_changeYear = 0;
    // The account of the new target: its twelve parts (SUB is not kept).
    QVariantList m_newAccount;
};

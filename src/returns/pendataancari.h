#pragma once

#include "services/SearchFilters.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
struct ReturnFilter;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DateBox;
class LookupCombo;
} // namespace platform::ui

// The return search: a filter dialog over the returns of one tax kind. "&Cari"
// selects the returns with their taxpayers into the data module's
// ZQpendataanview, opens the returns grid on them and closes the search.
class Tfpendataancari : public SearchDialog {
    Q_OBJECT
public:
    explicit Tfpendataancari(QWidget *parent = nullptr);

    // "&Cari"; false when the search was refused.
    bool cari() override;

private:
    bool readFilter(ReturnFilter *filter);

    platform::ui::LookupCombo *DBLookupComboBox1;
    QLineEdit *nomor;
    PlaceFilterGroup *owner, *business;
    QComboBox *lookjenis, *lookgol;
    QCheckBox *cxCheckBox1;
    QDateEdit *DateTimePicker1;
    platform::ui::DateBox *cxDateEdit1;
    platform::db::Query *ZQbadanusaha;
};

// Opens the return search as its callers do: every other window closes.
void OpenReturnSearch();

#pragma once

#include "services/SearchFilters.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
struct ReturnFilter;
namespace platform::db {
class BoundStatement;
class Query;
} // namespace platform::db
namespace platform::ui {
class DateBox;
class LookupCombo;
} // namespace platform::ui
namespace returns {
struct ReturnTable;
}

// The filter dialog over the returns of one tax kind that the return search
// and the correction searches share: the kind list, the taxpayer numbers,
// kind and group, the period, the owner's and the business's places and the
// entry date. A member gives the statement of its kind list and runs its own
// search on what `readFilter` read.
class ReturnFilterSearch : public SearchDialog {
    Q_OBJECT
protected:
    // `kinds` the statement of the kind list; with `kindGroup` the list stands
    // in a group of its own above the filters, else as their first row.
    ReturnFilterSearch(const QString &name, const QString &kinds, bool kindGroup, QWidget *parent);

    // The return table of the chosen kind; nullptr after a message: none
    // chosen, or the kind has no return table (`noTable`).
    const returns::ReturnTable *chosenTable(const QString &noTable);
    bool readFilter(ReturnFilter *filter);
    // The rows of `search` in the data module's ZQpendataanview, counted in the
    // status bar.
    void showRows(const platform::db::BoundStatement &search);

    platform::ui::LookupCombo *DBLookupComboBox1;
    QLineEdit *nomor;
    PlaceFilterGroup *owner, *business;
    QComboBox *lookjenis, *lookgol;
    QCheckBox *cxCheckBox1;
    QDateEdit *DateTimePicker1;
    platform::ui::DateBox *cxDateEdit1;
    platform::db::Query *ZQbadanusaha;
};

#pragma once

#include "services/SearchFilters.h"

class QCheckBox;
class QDateEdit;
class QFormLayout;
namespace platform::ui {
class DateBox;
}

// The base of the searches of unassessed returns: the returns of a period
// without a letter, the letters' date, due date and first number, and the
// numbering grid filled with them ("&Cari").
class UnassessedSearch : public SearchDialog {
    Q_OBJECT
public:
    bool cari() override;

    QDateEdit *datetahun, *datebulan;
    QComboBox *KODE;
    ClearableLookup *cxLookupComboBox1 = nullptr;
    QLineEdit *enomornota, *enopok = nullptr;
    platform::ui::DateBox *cxDateentryspt, *cxDateentryskpt, *cxDateBatasSKPD;
    QCheckBox *cxCheckmanual;

protected:
    enum class Kind { Advertisement, Entertainment, Groundwater, GroundwaterByTaxpayer };
    UnassessedSearch(const QString &name, const QString &title, Kind kind);
    void showEvent(QShowEvent *event) override;

private:
    QString table() const;
    void letterDateGiven();
    void proposeNumber(const QString &table, int year);
    void kindChanged();

    Kind m_kind;
    bool m_typed = false;
    bool m_started = false;
};

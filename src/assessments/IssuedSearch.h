#pragma once

#include "services/SearchFilters.h"

class QCheckBox;
class QDateEdit;
namespace platform::ui {
class DateBox;
}
class AssessmentGrid;

// The base of the searches of issued letters: the reprint searches (by the
// letters' date or by a range of assessment dates), the search for their
// maintenance and the groundwater search for mail-merge. "&Cari" lists the
// letters in the grid of its purpose.
class IssuedSearch : public SearchDialog {
    Q_OBJECT
public:
    bool cari() override;

    QComboBox *cxComboBox1, *KODE;
    QDateEdit *datetahun, *datebulan, *Datehari;
    QCheckBox *cxtahun = nullptr, *cxbulan, *cxhari, *cxCheckmanual;
    QLineEdit *enomornota;
    platform::ui::DateBox *cxDateentryspt, *cxDateentryskpt, *cxDateBatasSKPD;
    platform::ui::DateBox *cxDateEdit1 = nullptr, *cxDateEdit2 = nullptr;

protected:
    enum class Purpose { Reprint, ReprintByDate, Maintenance, MailMerge };
    IssuedSearch(const QString &name, const QString &title, Purpose purpose);
    void showEvent(QShowEvent *event) override;

private:
    QString table() const;
    void letterDateGiven();
    AssessmentGrid *makeGrid();

    Purpose m_purpose;
    bool m_started = false;
};

#pragma once

#include "platform/report/Dataset.h"
#include "platform/ui/WorkWindow.h"

#include <QVector>

class QDateEdit;
class QPushButton;
class QSpinBox;
namespace platform::db {
class Query;
}

namespace books {

// Rows that belong to the rows of a master dataset, one each, read at the
// master's current row: what a template prints beside the master's row
// without a query per row.
class FollowingDataset : public platform::report::Dataset {
public:
    FollowingDataset(const platform::report::Dataset *master, const QStringList &fields);
    void appendRow(const QVector<QVariant> &row) { m_rows.appendRow(row); }
    bool isOpen() const override { return true; }
    int rowCount() const override { return m_rows.rowCount(); }
    int fieldIndex(const QString &field) const override { return m_rows.fieldIndex(field); }
    QVariant value(int field) const override;
    int currentRow() const override { return m_master->currentRow(); }
    void moveTo(int) override {}

private:
    const platform::report::Dataset *m_master;
    mutable platform::report::TableDataset m_rows;
};

} // namespace books

// The detailed realisation ("Cetak Relisasi"): every account of the account
// list with the treasurer's deposits of its tax kind in the chosen month, up
// to the month before and up to the month, and the account's yearly target,
// previewed with "cetakrealisasi.fr3" from the window's own datasets
// "frcetak" (the accounts), "frvarcetak" (the header), "frdetil" and
// "frtarget" (the sums and the target of the account being printed, all
// computed before the preview). The pickers start on the workstation's date.
class Tformcetakrealisasi : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformcetakrealisasi(QWidget *parent = nullptr);

    void ok();
    void designer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    platform::db::Query *cetak, *varcetak;
    QDateEdit *DateTimePicker1, *date1;
    QSpinBox *etahun;
    QPushButton *cxButton1, *Button1;
    bool m_started = false;
};

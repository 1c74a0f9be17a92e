#pragma once

#include "platform/ui/DataGrid.h"
#include "platform/ui/WorkWindow.h"

#include <QList>

class QLabel;
class QPushButton;
namespace platform::db {
class Query;
}

// The base of the result windows of the searches over the register: what the
// search found in a dataset of the data module, the text ":: Data tidak ada
// ::" while nothing is shown, and the bottom bar btcetak "Cetak Daftar",
// btcari "&Pengukuhan WP", cxButton3 "Cari", btnedit "Ubah Data", cxButton1
// (the window's own) and cxButton2 "&Keluar", which closes the window. The
// status line is emptied when the window closes.
class ResultGrid : public platform::ui::WorkWindow {
    Q_OBJECT
protected:
    ResultGrid(const QString &name, platform::db::Query *found, const QString &cxButton1Text, QWidget *parent);

    // Lays the window out: the grid area above the empty text and the bar;
    // a window's own further buttons stand after cxButton1.
    void layOut(QWidget *gridArea, const QList<QPushButton *> &ownButtons = {});
    // Shows the empty text when showsNothing() says so; runs whenever the
    // dataset opens or closes.
    void updateEmptyText();
    // True while the dataset is closed or empty.
    virtual bool showsNothing() const;
    void aboutToClose() override;

    platform::db::Query *m_found;
    QLabel *lblpenanda, *lblkosong;
    QPushButton *btcetak, *btcari, *cxButton3, *btnedit, *cxButton1, *cxButton2;
};

// The registration identifier of a row of the dataset: its PR, GOL and NOPOK
// with the business's district and village (BKEC, BKEL).
QString RegistrationIdentifierOfRow(const platform::db::Query &rows, int row);
// The grid column "NPWPD" that shows it.
platform::ui::GridColumn RegistrationIdentifierColumn();

#pragma once

#include "platform/ui/WorkWindow.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
namespace platform::db {
class Query;
}
namespace platform::ui {
class LookupCombo;
}
namespace returns {
struct ReturnTable;
}

// Copying returns into a later month and the reminder letters for missing
// returns: one window in two modes, told by the caption of its action button
// that the menu writes ("Proses Salin >>" copies, "Cetak Teguran >>" prints).
// "Cari" lists the returns (the placeholders in letter mode) of a tax kind and
// period; the ticked ones are copied as placeholders into the target period,
// or get a reminder letter each.
class TFormSalinSPT : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormSalinSPT(QWidget *parent = nullptr);

    // The list's columns.
    enum Column {
        Tick,
        Tahun,
        Bulan,
        TglEntri,
        Nopok,
        Ke,
        NamaBU,
        Pemilik,
        Omset,
        Pajak,
        Nossp,
        TglSSPD,
        RpSSPD,
        Columns
    };

    // "Cari", the action button, "OK" of the target panel, "&Cetak Teguran Semua".
    void cari();
    void proses();
    void salin();
    void cetakTeguranSemua();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool letterMode() const;
    // The return table of the tax kind chosen; nothing (with a message) when none is or it has none.
    const returns::ReturnTable *chosenTable();
    // Prints the letters of the period's placeholders of the numbers (of every taxpayer when none are given).
    void printLetters(const QString &table, const QDate &period, const QList<qint64> &numbers);
    bool letterNumberGiven();

    QString m_table; // what the list shows: the returns of this table and period
    QDate m_period;
    bool m_periodSet = false;

    QLineEdit *enomor, *cxMaskEdit1;
    platform::ui::LookupCombo *lookpajak, *lookbu, *lookkec, *lookkel;
    QDateEdit *date1, *datetargettahun, *datetargetbulan;
    QPushButton *cxButton2, *cxButton1, *btteguransemua, *cxButton4, *cxButton7;
    QCheckBox *cek1;
    QGroupBox *cxGroupBox2;
    QTableView *grid;
    QStandardItemModel *m_list;
    platform::db::Query *ZQjenispajak, *ZQbadanusaha, *zqkecamatanbu, *zqkelurahanbu;
};

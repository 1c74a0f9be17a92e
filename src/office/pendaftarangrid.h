#pragma once

#include "platform/db/BoundStatement.h"
#include "services/ResultGrid.h"

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
namespace platform::ui {
class DataGrid;
}

// The result grid of the taxpayer search: the bound list over the data
// module's Qpendaftaranview, or (data cards) a selection list with tick
// boxes. Prints the register list, data cards and confirmations, opens a
// taxpayer for a change, or hands a number to the taxpayer ledger.
class Tfpendaftarangrid : public ResultGrid {
    Q_OBJECT
public:
    explicit Tfpendaftarangrid(QWidget *parent = nullptr);

    // The search's settings for its mode; `printed` selects what it found
    // with every column the prints use.
    void showResult(const QString &mode, const platform::db::BoundStatement &printed);

    // The numbers of the ticked taxpayers, in grid order.
    QList<qint64> tickedNumbers() const;

    // Buttons: btcetak, "&Pengukuhan WP", "&Cetak Daftar Status", "Ubah Data", "Cari".
    void cetak();
    void pengukuhan();
    void cetakDaftarStatus();
    void ubahData();
    void cariLagi();

    // Where a number picked in mode "3" goes: the taxpayer ledger installs this.
    using LedgerPicker = std::function<void(qint64 nopok)>;
    static void setLedgerPicker(LedgerPicker picker);

signals:
    // "Cari": the search that filled this grid opens again in the same mode.
    void searchAgain(const QString &mode);

protected:
    bool showsNothing() const override;

private:
    QString mode() const;
    bool selectionShown() const;
    // The number of the current result row; false (with a message) when there is none.
    bool currentNumber(qint64 *nopok) const;
    void pickForLedger();
    // Prints the ticked taxpayers with a template; false (with a message) when none is ticked.
    bool printTicked(const QString &templateName);
    void printSearch(const QString &templateName);
    void fillSelection();

    QStackedWidget *cxGrid1;
    platform::ui::DataGrid *gridpendaftaran;
    QTableView *cxGrid1TableView1;
    QStandardItemModel *m_selection;
    platform::db::BoundStatement m_search;
};

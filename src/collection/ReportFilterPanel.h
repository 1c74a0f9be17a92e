#pragma once

#include "collection/PanelPlan.h"
#include "platform/ui/WorkWindow.h"

class ClearableLookup;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}

namespace collection {

// Which of the panel's inputs a member shows when it is created; the menu
// entries show the billboard inputs and the street where their windows need them.
struct PanelShape {
    QString name, title;
    QString caption = QStringLiteral("Daftar Kartu Data Pajak Reklame"); // of the filter group
    QString kinds;                                                       // the tax-kind list's statement
    // The sub-kind list's statement, its parameters from the current tax kind.
    QString subKinds = QStringLiteral("SELECT * FROM \"tblrek\" WHERE PEND = :PEND AND PAD = :PAD AND PJK = :PJK AND "
                                      "AYT = :AYT ");
    bool monthAndDay = true; // Edit14, Edit15
    bool entryDate = true;   // thetahun, bletahun, hretahun
    bool district = true;    // DBLookupComboBox3
    bool street = true;      // DBLookupComboBox4 and Label5
};

// Where a print goes: the shared result grid ("&Cetak") or the window's own
// small-format report ("&Print Kecil").
enum class PrintTarget { Grid, SmallFormat };

// The report filter panel: the base of the arrears, receivables, due and
// data-card lists. It carries every panel control under its name (the
// period Edit13-Edit15, the entry date thetahun-hretahun and the hidden
// dateentryspt, the tax kind and its sub-kinds DBLookupComboBox1-2 as master
// and detail, the assessment way Edit16, the billboard kind Edit17 and size
// class ComboBox1, the district and street DBLookupComboBox3-4, "&Cetak"
// cxButton1 and "&Print Kecil" btreset), reads them into PanelInputs (a
// hidden control reads empty) and runs a member's plan: the rows into the
// main window's ZQreport and the header into ZQvreport, then the shared
// result grid; or, for the small format, into its own ZQDotReport and
// ZQvDotreport, then PrintDotMatrix. A member says only its plan and where
// it departs.
class ReportFilterPanel : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    // "&Cetak" and "&Print Kecil".
    void cetak();
    void printSmall();

protected:
    explicit ReportFilterPanel(const PanelShape &shape, QWidget *parent = nullptr);

    // The member's list: the steps of its print, from the panel's inputs.
    virtual PanelPlan plan(PrintTarget target) = 0;
    // False for a member that stays open beside the grid.
    virtual bool closesOthersForGrid() const { return true; }

    void showEvent(QShowEvent *event) override;
    PanelInputs inputs() const;
    // Adds a row of the member's own above the panel's inputs.
    void addRow(const QString &label, QWidget *field);
    // Adds a button of the member's own to the row of buttons, before "&Keluar".
    void addButton(QPushButton *button);
    // Hides every panel input but the tax kind and its sub-kinds.
    void showOnlyKinds();
    // Opens the sub-kind list again for the current tax kind, with its statement.
    void reopenSubKinds();

    platform::db::Query *ZQjenispajak, *ZQsubjenispajak, *ZQrefkecamatanbu, *zqrefkdjalanbu;
    platform::db::Query *ZQDotReport, *ZQvDotreport;
    QGroupBox *panel;
    QLineEdit *Edit13, *Edit14, *Edit15, *thetahun, *bletahun, *hretahun, *Edit16, *Edit17;
    QDateEdit *dateentryspt;
    ClearableLookup *DBLookupComboBox1, *DBLookupComboBox2, *DBLookupComboBox3, *DBLookupComboBox4;
    QComboBox *ComboBox1;
    QLabel *periodLabel, *entryLabel, *Label5, *Label21, *Label22;
    QPushButton *cxButton1, *btreset, *btkeluar;

private:
    void run(PanelPlan &plan, platform::db::Query *rows, platform::db::Query *header);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Names the period's and the entry date's edits in messages after the
    // label of their row: "Tahun MASA PAJAK", "Bulan MASA PAJAK", ...
    void nameDateEdits();

    QWidget *m_periodRow, *m_entryRow;
    QGridLayout *m_grid;
    QHBoxLayout *m_buttons;
    int m_ownRows = 0;
    bool m_started = false;
};

} // namespace collection

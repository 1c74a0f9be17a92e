#pragma once

#include "office/MenuRights.h"
#include "platform/ui/WorkWindow.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
class LookupCombo;
} // namespace platform::ui

// The operator editor: the operators with their system block, and each
// operator's menu rights as ticks in the eight rights groups.
class Tformoperator : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformoperator(QWidget *parent = nullptr);

    platform::db::Query *zqoperator;
    platform::db::Query *zqbloksistem;

    // The ticks of the rights groups.
    QList<Grant> checkedGrants() const;
    QCheckBox *rightsItem(const QString &groupCode, int index) const;

private:
    enum class Mode { Browse, Insert, Edit };

    void newOperator();    // "&Baru"
    void editOperator();   // "&Ubah"
    void saveOperator();   // "&Simpan"
    void back();           // "&Kembali"
    void deleteOperator(); // "&Hapus"
    void saveRights();     // "Simpan Hak Akses"

    void showPage(bool editPage);
    void showCurrentRow();
    void loadRights();
    void applyMasterRule(const RightsGroup &group);
    void startEditingOnTyping();
    QString currentId() const;

    QStackedWidget *pages;
    platform::ui::DataGrid *cxGrid1DBTableView1;
    QLineEdit *cxDBTextEdit2, *cxDBTextEdit3, *cxDBTextEdit4;
    platform::ui::LookupCombo *cxDBLookupComboBox1;
    QPushButton *btbaru, *btubah, *bthapus;
    QList<QGroupBox *> m_groups;
    Mode m_mode = Mode::Browse;
    QString m_originalId;
    bool m_filling = false;
};

#pragma once

#include "platform/db/BoundStatement.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/WorkWindow.h"

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}

// What the searches over the register share: the look-up lists a clerk
// filters by, the field of taxpayer numbers, and the groups of the owner and
// of the business (name, district, village and, where a search has it,
// address) with the conditions they set.

// A look-up list that the clerk can empty again with Delete or Backspace.
class ClearableLookup : public platform::ui::LookupCombo {
    Q_OBJECT
public:
    using LookupCombo::LookupCombo;

    // A list named `name` that shows the column `display` of `rows`.
    static ClearableLookup *over(const char *name, platform::db::Query *rows, const QString &display);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A field of the row chosen in the list; NULL when nothing is chosen.
QVariant Chosen(const platform::ui::LookupCombo *list, const QString &field);

// A dataset of the window, named `name`, that selects `sql` when it is opened.
platform::db::Query *ListQuery(QWidget *window, const char *name, const QString &sql);

// The districts (NMKEC, KEC) and every village of every district (NMKEL, KEC,
// KEL), a village shown with its district's name (TAMPIL): a village is
// chosen with its district. `ofOneDistrict` lists only the villages of the
// district bound as :kec.
QString DistrictListSql();
QString VillageListSql(bool ofOneDistrict = false);

// Fixed choices after an empty one, which sets no filter.
QComboBox *ChoiceList(const char *name, const QStringList &items);

// The field of taxpayer numbers: digits, several separated by commas.
QLineEdit *NumberListEdit(const char *name);
// The numbers typed (none for an empty field); false, after the refusal that
// names the field by its label and with the field focused, when the text is
// no list of numbers.
bool ReadNumberList(QLineEdit *field, QList<qint64> *numbers, const QString &label = QStringLiteral("No NPWPRD"));
// " and "wpr".NOPOK in (...)" with each number bound; nothing for no numbers.
QString NumberListCondition(const QList<qint64> &numbers, platform::db::BoundStatement &statement);

// Where the owner or the business of a taxpayer is; every part optional.
struct PlaceFilter {
    QString name, address;           // matched anywhere in the text, with its case
    QVariant kec;                    // a district by its code
    QVariant villageKec, villageKel; // a village by its district and village codes together
};

// The owner's group " Pemilik / Pribadi" (cxGroupBox1: nama, lookkec, lookkel
// and alamat over the lists zqkecamatan and zqkelurahan) or the business's
// " Badan Usaha " (cxGroupBox2: the same names with "bu" after them). The
// lists belong to the window; it opens them before it is shown.
class PlaceFilterGroup : public QGroupBox {
    Q_OBJECT
public:
    enum class Of { Owner, Business };
    PlaceFilterGroup(QWidget *window, Of of, bool withAddress);

    void openLists();
    PlaceFilter read() const;
    // The village list offers the villages of the district chosen (every
    // village while none is).
    void narrowVillages();

    QLineEdit *name, *address = nullptr; // no address field unless asked for
    ClearableLookup *district, *village;
    platform::db::Query *districts, *villages;
};

// The filter's district and village on the register's owner columns (PKEC,
// PKEL) or business columns (BKEC, BKEL), as " and ..." with each value
// bound; nothing when neither is chosen.
QString PlaceConditions(const PlaceFilter &filter, PlaceFilterGroup::Of of, platform::db::BoundStatement &statement);

// The base of a search dialog: a modal dialog with "&Cari" (btcari), which
// runs cari(), and "&Keluar" (btkeluar), which closes it. The first time it
// is shown it opens its look-up lists, fits its content and stands in the
// middle of the main window.
class SearchDialog : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    // "&Cari"; false when the search was refused or found nothing to open.
    virtual bool cari() = 0;

protected:
    SearchDialog(const QString &name, const QString &title, QWidget *parent);
    void showEvent(QShowEvent *event) override;

    // The lists to open before the dialog is first shown.
    QList<platform::db::Query *> m_lists;
    QList<PlaceFilterGroup *> m_groups;
    QPushButton *btcari, *btkeluar;

private:
    bool m_listsOpen = false;
};

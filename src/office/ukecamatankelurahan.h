#pragma once

#include "platform/ui/WorkWindow.h"

#include <QVariant>

class QLineEdit;
class QPushButton;
namespace platform::db {
class Query;
}
namespace platform::ui {
class DataGrid;
}

// Districts and villages: the operations of the editor, each of the shape of
// services/Operation.h: the values the clerk typed in, a message for the clerk
// when it refuses (empty when stored), DbError on a database fault, its one
// transaction inside. Codes that are in use (a district by its villages or by
// taxpayers, a village by taxpayers) are neither deleted nor renumbered.

// True when villages or taxpayers (registered or business address) use the district.
bool districtInUse(qint64 kec);
// True when taxpayers (registered or business address) use the village of that district.
bool villageInUse(qint64 kec, qint64 kel);

// A district as typed: code and name; `originalKec` is the code of the row
// being changed, null for a new district.
struct DistrictEntry {
    QVariant originalKec;
    QString kec;
    QString name;
};
// A village as typed, in the district `kec`; `originalKel` is the code of the
// row being changed, null for a new village.
struct VillageEntry {
    qint64 kec = 0;
    QVariant originalKel;
    QString kel;
    QString name;
};
// A village by its district and its own code (a village code alone is not unique).
struct VillageKey {
    qint64 kec = 0;
    qint64 kel = 0;
};

QString SaveDistrict(const DistrictEntry &district);
QString SaveVillage(const VillageEntry &village);
QString DeleteDistrict(qint64 kec);
QString DeleteVillage(const VillageKey &village);

// The district and village editor.
class Tformkecamatankelurahan : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformkecamatankelurahan(QWidget *parent = nullptr);

    platform::db::Query *zqkecamatan;
    platform::db::Query *zqkelurahan;

private:
    enum class Mode { Browse, Insert, Edit };
    // One side of the window: a grid, a code and a name edit, and its two buttons.
    struct Side {
        platform::db::Query *query = nullptr;
        platform::ui::DataGrid *grid = nullptr;
        QLineEdit *code = nullptr, *name = nullptr;
        QPushButton *first = nullptr, *second = nullptr; // "Baru"/"Simpan", "Hapus"/"Batal"
        QString codeField, nameField;
        Mode mode = Mode::Browse;
        QVariant original;
    };

    void firstButton(Side &side);  // "Baru" / "Simpan"
    void secondButton(Side &side); // "Hapus" / "Batal"
    QString save(Side &side);
    QString remove(Side &side);
    void setMode(Side &side, Mode mode);
    void showRow(Side &side);
    void openVillages();
    QVariant currentDistrict() const;

    Side m_district, m_village;
    bool m_filling = false;
};

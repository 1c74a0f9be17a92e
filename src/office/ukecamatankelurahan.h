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

// Districts and villages: the operations of the editor. Each returns a message
// for the clerk when it refuses, or an empty text when it was done. Codes that
// are in use (a district by its villages or by taxpayers, a village by
// taxpayers) are neither deleted nor renumbered. Throw DbError.

// True when villages or taxpayers (registered or business address) use the district.
bool districtInUse(qint64 kec);
// True when taxpayers (registered or business address) use the village of that district.
bool villageInUse(qint64 kec, qint64 kel);

// originalKec / originalKel are null for a new row.
QString SaveDistrict(const QVariant &originalKec, const QString &kec, const QString &name);
QString SaveVillage(qint64 kec, const QVariant &originalKel, const QString &kel, const QString &name);
QString DeleteDistrict(qint64 kec);
QString DeleteVillage(qint64 kec, qint64 kel);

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

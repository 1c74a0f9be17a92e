#pragma once

#include "corrections/CorrectionOperations.h"
#include "services/ResultGrid.h"

#include <functional>
#include <optional>

namespace returns {
struct ReturnTable;
}

// The base of the correction grids: the rows a correction search found in the
// data module's ZQpendataanview (gridpendaftaran), "Cari" (cxButton3) back to
// the return search, "Ubah Data" (btnedit) reopening the focused row in its
// entry window, the three corrections cxButton4, cxButton5 and cxButton6 of
// the member and its button states, recomputed whenever another row becomes
// the focused one.
class CorrectionGrid : public ResultGrid {
    Q_OBJECT
public:
    // The search's result: the rows are of this table.
    void showResult(const returns::ReturnTable &table);

    void ubahData();
    void cariLagi();

protected:
    CorrectionGrid(const QString &name, const QString &cxButton1Text, QWidget *parent);

    // The member's button states for the focused row (none focused: all off).
    virtual void updateButtons() = 0;

    // The focused row's key; nothing when no row is shown, after "Tidak Ada
    // Data Yang Ditampilkan...!!!".
    std::optional<ReturnKey> focusedKey(bool tell = true) const;
    // The focused row as a correction: its key and its audit text.
    std::optional<corrections::Correction> focusedCorrection() const;
    // Asks `question` (every question of the correction, in order), runs the
    // correction, shows its refusal and shows the search's rows again.
    void correct(const QStringList &questions, const std::function<QString(const corrections::Correction &)> &run);

    platform::ui::DataGrid *gridpendaftaran;
    QPushButton *cxButton4, *cxButton5, *cxButton6;
    QString m_table;
};

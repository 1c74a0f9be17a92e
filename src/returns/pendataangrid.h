#pragma once

#include "services/ResultGrid.h"
#include "services/ReturnEntry.h"

#include <optional>

class QLabel;
class QPushButton;
namespace platform::ui {
class DataGrid;
}
namespace returns {
struct ReturnTable;
}

// The returns grid: what the return search found in the data module's
// ZQpendataanview, one line per return. "Ubah Data" reopens the current
// line's return in the entry window of its tax, "&Hapus Data" deletes it while
// it is neither assessed nor paid, "Cari" goes back to the search.
class Tfpendataangrid : public ResultGrid {
    Q_OBJECT
public:
    explicit Tfpendataangrid(QWidget *parent = nullptr);

    // The search's settings: the lines are returns of this table.
    void showResult(const returns::ReturnTable &table);

    // Buttons "Ubah Data", "&Hapus Data", "Cari".
    void ubahData();
    void hapusData();
    void cariLagi();

private:
    // The key of the current line; nothing (with a message) when there is none.
    std::optional<ReturnKey> currentKey() const;

    QString m_table;
    platform::ui::DataGrid *gridpendaftaran;
};

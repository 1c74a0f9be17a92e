#pragma once

#include "corrections/CorrectionGrid.h"

// The underpayment correction grid: the rows with an underpayment assessment,
// its cancellation while nothing of its payment exists ("Hapus Ketetapan
// SKPDKB") and the reversals of its payment ("Hapus SSPD SKPDKB" while only
// ordered, "Hapus Setoran Bank SKPDKB" once booked). No row is deleted here.
class TfadminpenghapusanSKPDKBgrid : public CorrectionGrid {
    Q_OBJECT
public:
    explicit TfadminpenghapusanSKPDKBgrid(QWidget *parent = nullptr);

    void hapusKetetapan();

protected:
    void updateButtons() override;
};

#pragma once

#include "corrections/CorrectionGrid.h"

// The correction grid: the return rows of the correction search, with the
// deletion of a row ("&Hapus Pendataan"), the cancellation of its assessment
// letter ("Hapus Ketetapan") and the reversals of its payment, while only
// ordered at the counter ("Hapus SSPD") or once booked ("Hapus Setoran Bank").
class Tfadminpenghapusangrid : public CorrectionGrid {
    Q_OBJECT
public:
    explicit Tfadminpenghapusangrid(QWidget *parent = nullptr);

protected:
    void updateButtons() override;
};

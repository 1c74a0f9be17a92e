#pragma once

#include "collection/UcetakTeguranSKPD.h"

// "Daftar Tunggakan Sebelum 2012": the arrears list of any tax kind for a
// tax year up to 2012, which must be given.
class TFormcetakTunggakanSKPD2012 : public TFormcetakTunggakanSKPD {
    Q_OBJECT
public:
    explicit TFormcetakTunggakanSKPD2012(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

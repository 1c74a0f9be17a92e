#pragma once

#include "collection/ReportFilterPanel.h"

// "Daftar Tunggakan": the unpaid assessments of the entertainment,
// advertisement and groundwater taxes per taxpayer, tax year and month.
class TFormcetakTunggakanSKPD : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakTunggakanSKPD(QWidget *parent = nullptr);

protected:
    TFormcetakTunggakanSKPD(const collection::PanelShape &shape, QWidget *parent);
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

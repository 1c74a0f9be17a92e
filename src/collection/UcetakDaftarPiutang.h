#pragma once

#include "collection/ReportFilterPanel.h"

// "Daftar Piutang": every unpaid return row of the entertainment,
// advertisement and groundwater taxes, assessed or not, per taxpayer, tax
// year and month.
class TFormcetakDaftarPiutang : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakDaftarPiutang(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
};

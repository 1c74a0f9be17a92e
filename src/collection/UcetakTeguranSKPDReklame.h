#pragma once

#include "collection/ReportFilterPanel.h"

class QDateEdit;

// "Laporan Tunggakan Pajak Reklame": the billboard assessments issued in the
// month of DateTimePicker1 ("Bulan Terbit") that carry no payment date,
// whatever their payment amount, one row per billboard.
class TFormcetakTunggakanSKPDReklame : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakTunggakanSKPDReklame(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;

private:
    QDateEdit *DateTimePicker1;
};

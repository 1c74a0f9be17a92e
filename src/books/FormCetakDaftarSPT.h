#pragma once

#include "collection/ReportFilterPanel.h"

class QDateEdit;

// "Cetak Daftar SPT": the returns of one taxpayer (Edit13, "Nopok NPWP") and
// tax kind whose return date (THSPT) lies in the year of DateTimePicker1,
// by location, in the shared result grid.
class TFormCetakDaftarSPT : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormCetakDaftarSPT(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;

private:
    QDateEdit *DateTimePicker1;
};

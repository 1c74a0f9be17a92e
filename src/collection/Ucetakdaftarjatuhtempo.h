#pragma once

#include "collection/ReportFilterPanel.h"

class QDateEdit;

// "Cetak Reklame Jatuh Tempo": the billboards whose display ends within the
// days DateTimePicker4 to DateTimePicker5 (both included), paid or not, by
// the end and the start of the display, in the grid ("&Cetak") or in small
// format ("&Print Kecil"), both with every filter of the panel. The
// assessment way is the tax kind's (billboards "O") whatever was typed. A
// billboard whose end of display is incomplete or no real day cannot be
// placed in the range: it is left out and counted in the status bar.
class TFormcetakJatuhtempo : public collection::ReportFilterPanel {
    Q_OBJECT
public:
    explicit TFormcetakJatuhtempo(QWidget *parent = nullptr);

protected:
    collection::PanelPlan plan(collection::PrintTarget target) override;
    void showEvent(QShowEvent *event) override;

private:
    QDateEdit *DateTimePicker4, *DateTimePicker5;
    bool m_datesSet = false;
};

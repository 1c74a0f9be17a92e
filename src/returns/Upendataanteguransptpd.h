#pragma once

#include "returns/ReturnWindow.h"

class QLabel;

// The reminder records: a missing return of the hotel, restaurant,
// entertainment or parking tax noted as a placeholder row of its return table
// (written into the hidden lblnamatabel by the menu), due on the 10th of the
// month after the period. The window of the hotel return with fewer inputs:
// no turnover, no tax, no audit row; it changes placeholders only.
class TFormPendataanTeguranSPTPD : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormPendataanTeguranSPTPD(QWidget *parent = nullptr);

protected:
    bool beforeLookUp() override;
    bool completeSave(returns::ReturnSave &save) override;
    QString store(const returns::ReturnSave &save) override;

private:
    QLabel *lblnamatabel;
};

#pragma once

#include "returns/ReturnWindow.h"

class QComboBox;

// The entertainment return window: the monthly return of an entertainment
// business in "spthi", due on the 15th, with the kind of entertainment (KDHR).
class TFormPendataanhiburan : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormPendataanhiburan(QWidget *parent = nullptr);

private:
    QComboBox *cxDBComboBox1;
};

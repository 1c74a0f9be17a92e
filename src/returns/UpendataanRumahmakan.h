#pragma once

#include "returns/ReturnWindow.h"

// The restaurant return window: the monthly return of a restaurant or food stall
// in "sptrm". The clerk may type the relief percentage; a processed return is
// shown, read only.
class TFormPendataanRumahmakan : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormPendataanRumahmakan(QWidget *parent = nullptr);
};

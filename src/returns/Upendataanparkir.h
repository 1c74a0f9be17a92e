#pragma once

#include "returns/ReturnWindow.h"

// The parking return window: the monthly return of a parking operator in "sptpk".
class TFormPendataanparkir : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormPendataanparkir(QWidget *parent = nullptr);
};

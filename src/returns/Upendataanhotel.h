#pragma once

#include "returns/ReturnWindow.h"

// The hotel return window: a hotel's monthly self-assessed return in "sptht".
class TFormPendataanHotel : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormPendataanHotel(QWidget *parent = nullptr);
};

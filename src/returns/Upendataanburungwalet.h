#pragma once

#include "returns/ReturnWindow.h"

// The swiftlet-nest return window: the monthly return of a swiftlet-nest
// harvest in "sptbr". Its taxpayers are persons: the account is that of the
// business's type, else of the owner's. The clerk may type the relief percentage.
class TFormPendataanBurungWalet : public returns::ReturnWindow {
    Q_OBJECT
public:
    explicit TFormPendataanBurungWalet(QWidget *parent = nullptr);
};

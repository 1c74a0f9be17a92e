#pragma once

#include "upilihrekening.h"

// The account picker of the yearly targets: the picked account goes into the
// add panel of the target window.
class Tformpilihrekeningtarget : public AccountPicker {
    Q_OBJECT
public:
    explicit Tformpilihrekeningtarget(QWidget *parent = nullptr);

protected:
    bool pick() override;
};

// Opens the target account picker on every account of the region's own taxes.
Tformpilihrekeningtarget *OpenTargetAccountPicker();

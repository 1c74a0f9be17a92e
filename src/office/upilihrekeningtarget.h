#pragma once

#include "services/upilihrekening.h"

// The account picker of the yearly targets: the picked account goes to the
// target window that opened it.
class Tformpilihrekeningtarget : public AccountPicker {
    Q_OBJECT
public:
    explicit Tformpilihrekeningtarget(QWidget *parent = nullptr);
};

// Opens the target account picker on every account of the region's own taxes.
Tformpilihrekeningtarget *OpenTargetAccountPicker(AccountPicker::Picked picked);

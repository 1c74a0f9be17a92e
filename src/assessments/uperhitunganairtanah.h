#pragma once

#include "assessments/GroundwaterWindow.h"

// The groundwater return: a taxpayer's monthly volume, priced by the volume
// tiers, the taxpayer's raw-water price and classes; saved with the
// taxpayer's settings and the tier rows. New returns are official ("O") and
// wait for their assessment letter.
class Tformperhitunganairtanah : public assessments::GroundwaterWindow {
    Q_OBJECT
public:
    explicit Tformperhitunganairtanah(QWidget *parent = nullptr);
};

#pragma once

#include "assessments/IssuedSearch.h"

// The issued letters of a tax kind and year, for correcting or cancelling them.
class TFPenetapanUbahDataCari : public IssuedSearch {
    Q_OBJECT
public:
    TFPenetapanUbahDataCari();
};

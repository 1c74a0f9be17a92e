#pragma once

#include "assessments/IssuedSearch.h"

// The issued letters of a tax kind, year and letter date, for printing again.
class TfpenetapanCetakUlang : public IssuedSearch {
    Q_OBJECT
public:
    TfpenetapanCetakUlang();
};

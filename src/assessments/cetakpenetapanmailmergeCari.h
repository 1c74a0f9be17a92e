#pragma once

#include "assessments/IssuedSearch.h"

// The issued groundwater letters of a month, for printing them as a batch.
class TfCetakpenetapanMailmerge : public IssuedSearch {
    Q_OBJECT
public:
    TfCetakpenetapanMailmerge();
};

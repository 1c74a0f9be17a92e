#pragma once

#include "assessments/IssuedSearch.h"

// The issued letters of a range of assessment dates (from 2014), for printing again.
class TfpenetapanCetakUlangBytanggal : public IssuedSearch {
    Q_OBJECT
public:
    TfpenetapanCetakUlangBytanggal();
};

#pragma once

#include "assessments/UnassessedSearch.h"

// The unassessed groundwater returns of a year, of every taxpayer or of one.
class TfpenetapanABTcariv2 : public UnassessedSearch {
    Q_OBJECT
public:
    TfpenetapanABTcariv2();
};

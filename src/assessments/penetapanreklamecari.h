#pragma once

#include "assessments/UnassessedSearch.h"

// The unassessed advertisement returns of a year, by kind, street and entry date.
class Tfpenetapanreklamecari : public UnassessedSearch {
    Q_OBJECT
public:
    Tfpenetapanreklamecari();
};

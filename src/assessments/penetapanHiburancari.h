#pragma once

#include "assessments/UnassessedSearch.h"

// The unassessed entertainment returns of a month, by assessment way, district and entry date.
class TfpenetapanHiburancari : public UnassessedSearch {
    Q_OBJECT
public:
    TfpenetapanHiburancari();
};

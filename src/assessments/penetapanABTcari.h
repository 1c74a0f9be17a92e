#pragma once

#include "assessments/UnassessedSearch.h"

// The unassessed groundwater returns of a month, by assessment way, district and entry date.
class TfpenetapanABTcari : public UnassessedSearch {
    Q_OBJECT
public:
    TfpenetapanABTcari();
};

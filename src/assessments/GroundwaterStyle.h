#pragma once

#include "returns/ReturnWindow.h"

namespace assessments {

// How the groundwater windows depart from the monthly return windows: their
// controls' names, the placeholder question, official returns, no turnover.
returns::ReturnWindowStyle GroundwaterStyle(const char *name, const QString &caption);

} // namespace assessments

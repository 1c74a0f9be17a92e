#pragma once

#include "services/WindowCatalog.h"

namespace assessments {

// The windows of the official assessments: the groundwater return, reminder
// and relief, the acquisition duty return, and the letters' searches, grids,
// reprints, maintenance and mail-merge.
WindowCatalog windows();

} // namespace assessments

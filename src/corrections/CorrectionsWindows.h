#pragma once

#include "services/WindowCatalog.h"

namespace corrections {

// The windows of the administrator's corrections: the two correction searches
// (their grids are opened by the searches).
WindowCatalog windows();

} // namespace corrections

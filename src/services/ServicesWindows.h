#pragma once

#include "services/WindowCatalog.h"

namespace services {

// The shared windows that a menu entry may open: the result grid.
WindowCatalog windows();

} // namespace services

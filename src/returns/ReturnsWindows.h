#pragma once

#include "services/WindowCatalog.h"

namespace returns {

// The windows of the monthly returns: the hotel, restaurant, entertainment,
// parking and swiftlet-nest return entry.
WindowCatalog windows();

} // namespace returns

#pragma once

#include "services/WindowCatalog.h"

namespace collection {

// The windows of collection and reminders.
WindowCatalog windows();

} // namespace collection

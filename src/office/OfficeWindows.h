#pragma once

#include "services/WindowCatalog.h"

namespace office {

// The windows and menu commands of the office room: login, operators and
// rights, settings, districts, the taxpayer register and the yearly targets.
WindowCatalog windows();

} // namespace office

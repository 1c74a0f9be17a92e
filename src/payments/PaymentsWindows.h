#pragma once

#include "services/WindowCatalog.h"

namespace payments {

// The windows of the payments room: the counter and transfer payments.
WindowCatalog windows();

} // namespace payments

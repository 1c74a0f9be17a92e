#pragma once

#include "services/WindowCatalog.h"

namespace bank {

// The windows of the bank room: the teller's validation of counter payment
// orders; billboard guarantees and asset rents and their validation.
WindowCatalog windows();

} // namespace bank

#pragma once

#include "services/WindowCatalog.h"

namespace followup {

// The windows of the follow-up letters and their lists.
WindowCatalog windows();

} // namespace followup

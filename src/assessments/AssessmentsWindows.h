#pragma once

#include "services/WindowCatalog.h"

namespace assessments {

// The windows of the official assessments: the groundwater return, reminder
// and relief, and the acquisition duty return.
WindowCatalog windows();

} // namespace assessments

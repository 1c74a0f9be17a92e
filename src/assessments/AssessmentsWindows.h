#pragma once

#include "services/WindowCatalog.h"

namespace assessments {

// The windows of the official assessments.
WindowCatalog windows();

} // namespace assessments

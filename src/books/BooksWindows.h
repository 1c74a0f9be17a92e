#pragma once

#include "services/WindowCatalog.h"

namespace books {

// The windows of the books room: the treasurer's daily books.
WindowCatalog windows();

} // namespace books

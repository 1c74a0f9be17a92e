#pragma once

#include "services/WindowCatalog.h"

namespace advertisement {

// The windows of the advertisement room.
WindowCatalog windows();

} // namespace advertisement

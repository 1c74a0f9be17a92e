#pragma once

#include "services/WindowCatalog.h"

namespace payments {

// The windows of the payments room: the payments of returns, assessments and
// advertisements at the counter and by transfer, the payment simulation,
// payments without assessment, other receipts, the treasurer's deposits and
// the giro note.
WindowCatalog windows();

} // namespace payments

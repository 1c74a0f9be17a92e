#pragma once

#include "office/Measure.h"

namespace bench {

class BareSql;
class Boxes;

// The taxpayers' receipts list with its year box empty: every receipt of the
// office, from "&Cetak" to the first page of the result grid.
Operation receiptsList(BareSql &bare, Boxes &boxes);
// Its "&Cetak Laporan": every receipt laid out, to the first page of the preview.
Operation receiptsListPrint(Boxes &boxes);

} // namespace bench

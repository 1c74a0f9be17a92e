#pragma once

#include "office/Measure.h"

namespace bench {

class BareSql;
class Boxes;

// The reminder letters' heaviest search: every restaurant return of a tax
// year without a paid amount, from "Cari" to the filled tick grid.
Operation reminderSearch(int thp, BareSql &bare, Boxes &boxes);

} // namespace bench

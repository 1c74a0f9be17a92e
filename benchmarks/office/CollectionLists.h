#pragma once

#include "office/Measure.h"

namespace bench {

class BareSql;
class Boxes;

// The receivables of the entertainment tax over every tax year (the list of
// the collection that reads the most rows: every return of the kind, grouped
// per taxpayer and year), from "&Cetak" to the first page of its print.
Operation receivablesList(BareSql &bare, Boxes &boxes);

} // namespace bench

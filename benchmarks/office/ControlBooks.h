#pragma once

#include "office/Measure.h"

namespace bench {

class BareSql;
class Boxes;

// The control book of the hotel tax over every tax year (the book that reads
// the most rows: every hotel return of the office, grouped per taxpayer and
// year), from "&Cetak" to the first page of its print.
Operation controlBook(BareSql &bare, Boxes &boxes);

} // namespace bench

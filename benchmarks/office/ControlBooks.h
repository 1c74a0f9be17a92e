#pragma once

#include "office/Measure.h"

namespace bench {

class BareSql;
class Boxes;

// The control book of the hotel tax over every tax year (the book that reads
// the most rows: every hotel return of the office, grouped per taxpayer and
// year), from "&Cetak" to the first page of its print.
Operation controlBook(BareSql &bare, Boxes &boxes);

// The yearly turnover list of the restaurants (the kind most taxpayers have)
// for the tax year `thp` (two digits): one line per taxpayer, several hundred
// pages at an office's size. From "&Cetak" to the first page of its print,
// and its whole document written as PDF.
Operation turnoverListFirstPage(int thp, BareSql &bare, Boxes &boxes);
Operation turnoverListDocument(int thp, Boxes &boxes);

} // namespace bench

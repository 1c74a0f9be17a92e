#pragma once

#include "bank/UEntrySewaAset.h"

// The rent without auction, charged per day ("Form Entry Sewa Aset Non
// Lelang"): the rented days "Hari" (JUMHRASET), the day factor shown for
// confirmation, a base price of 500,000 (set again on every change), and the
// billboard's contract value copied into a new row.
class TFormEntrySewaAsetNonLelang : public TFormEntrySewaAset {
    Q_OBJECT
public:
    TFormEntrySewaAsetNonLelang();
};

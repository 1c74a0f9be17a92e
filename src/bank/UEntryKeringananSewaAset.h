#pragma once

#include "bank/UEntrySewaAset.h"

// The relief on an asset rent ("Form Entry Keringanan Sewa Aset"): only on a
// rent row the advertisement section entered; the relief percentage is typed
// and the rent computed again (a daily rent by its days), the indices locked.
class TFormEntryKeringananSewaAset : public TFormEntrySewaAset {
    Q_OBJECT
public:
    TFormEntryKeringananSewaAset();
};

/*
 * Only fixes the name, caption and Kind::Relief of the asset-rent entry window.
 */
#include "bank/UEntryKeringananSewaAset.h"

TFormEntryKeringananSewaAset::TFormEntryKeringananSewaAset()
    : TFormEntrySewaAset(QStringLiteral("FormEntryKeringananSewaAset"),
                         QStringLiteral("Form Entry Keringanan Sewa Aset"), Kind::Relief)
{}

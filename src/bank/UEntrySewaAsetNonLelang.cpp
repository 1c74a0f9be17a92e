/*
 * Builds the per-day rent window: the base rent window run with Kind::Daily.
 */
#include "bank/UEntrySewaAsetNonLelang.h"

TFormEntrySewaAsetNonLelang::TFormEntrySewaAsetNonLelang()
    : TFormEntrySewaAset(QStringLiteral("FormEntrySewaAsetNonLelang"),
                         QStringLiteral("Form Entry Sewa Aset Non Lelang"), Kind::Daily)
{}

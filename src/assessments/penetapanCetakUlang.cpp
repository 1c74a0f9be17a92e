/*
 * Sets up the issued-letter search in reprint mode, with this name and title.
 */
#include "assessments/penetapanCetakUlang.h"

TfpenetapanCetakUlang::TfpenetapanCetakUlang()
    : IssuedSearch(QStringLiteral("fpenetapanCetakUlang"), QStringLiteral("Cetak Ulang Ketetapan"), Purpose::Reprint)
{}

/*
 * Opens the issued-letter search with the maintenance purpose, under its own name and title.
 */
#include "assessments/UPenetapanUbahDataCari.h"

TFPenetapanUbahDataCari::TFPenetapanUbahDataCari()
    : IssuedSearch(QStringLiteral("FPenetapanUbahDataCari"), QStringLiteral("Ubah Data Penetapan"),
                   Purpose::Maintenance)
{}

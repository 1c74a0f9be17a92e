/*
 * Sets up the unassessed-returns search with the groundwater-by-taxpayer kind and this window's
 * name and title.
 */
#include "assessments/upenetapanABTcariv2.h"

TfpenetapanABTcariv2::TfpenetapanABTcariv2()
    : UnassessedSearch(QStringLiteral("fpenetapanABTcariv2"), QStringLiteral("Nota Perhitungan Air Bawah Tanah"),
                       Kind::GroundwaterByTaxpayer)
{}

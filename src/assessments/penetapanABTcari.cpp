/*
 * Sets up the unassessed-return search for groundwater returns, with this window name and title.
 */
#include "assessments/penetapanABTcari.h"

TfpenetapanABTcari::TfpenetapanABTcari()
    : UnassessedSearch(QStringLiteral("fpenetapanABTcari"), QStringLiteral("Nota Perhitungan Air Bawah Tanah"),
                       Kind::Groundwater)
{}

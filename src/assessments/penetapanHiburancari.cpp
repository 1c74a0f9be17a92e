/*
 * Sets up the unassessed-return search for entertainment returns, with this window name and title.
 */
#include "assessments/penetapanHiburancari.h"

TfpenetapanHiburancari::TfpenetapanHiburancari()
    : UnassessedSearch(QStringLiteral("fpenetapanHiburancari"), QStringLiteral("Nota Perhitungan Hiburan"),
                       Kind::Entertainment)
{}

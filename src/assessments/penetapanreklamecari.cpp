#include "assessments/penetapanreklamecari.h"

Tfpenetapanreklamecari::Tfpenetapanreklamecari()
    : UnassessedSearch(QStringLiteral("fpenetapanreklamecari"), QStringLiteral("Nota Perhitungan Reklame"),
                       Kind::Advertisement)
{}

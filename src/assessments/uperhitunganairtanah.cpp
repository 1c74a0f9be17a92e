/*
 * Creates the groundwater return window from the shared groundwater style with its own name and
 * title.
 */
#include "assessments/uperhitunganairtanah.h"

#include "assessments/GroundwaterStyle.h"

Tformperhitunganairtanah::Tformperhitunganairtanah(QWidget *parent)
    : GroundwaterWindow(assessments::GroundwaterStyle("formperhitunganairtanah", QStringLiteral("Perhitungan Pajak")),
                        parent)
{}

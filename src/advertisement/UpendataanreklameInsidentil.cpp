/*
 * Builds the incidental-billboard return form by passing AdvertisementWindow its object name,
 * caption, incidental medium, a false flag and entry title.
 */
#include "advertisement/UpendataanreklameInsidentil.h"

TFormpendataanreklameInsidentil::TFormpendataanreklameInsidentil(QWidget *parent)
    : AdvertisementWindow({"FormpendataanreklameInsidentil", QStringLiteral("Form Pendataan Reklame Insidentil"),
                           advertisement::Medium::Incidental, false,
                           QStringLiteral("Entry Pendataan Pajak Reklame Insidentil")},
                          parent)
{}

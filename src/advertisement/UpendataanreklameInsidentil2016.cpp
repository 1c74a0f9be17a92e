/*
 * Incidental-billboard return form set up like TFormpendataanreklameInsidentil, except that the
 * flag is true and the entry title names 2016.
 */
#include "advertisement/UpendataanreklameInsidentil2016.h"

TFormpendataanreklameInsidentil2016::TFormpendataanreklameInsidentil2016(QWidget *parent)
    : AdvertisementWindow({"FormpendataanreklameInsidentil2016", QStringLiteral("Form Pendataan Reklame Insidentil"),
                           advertisement::Medium::Incidental, true,
                           QStringLiteral("Entry Pendataan Pajak Reklame Insidentil 2016")},
                          parent)
{}

/*
 * Builds the permanent-billboard return form by giving AdvertisementWindow its object name,
 * caption, permanent medium, a false flag and entry title.
 */
#include "advertisement/Upendataanreklame.h"

TFormpendataanreklame::TFormpendataanreklame(QWidget *parent)
    : AdvertisementWindow({"Formpendataanreklame", QStringLiteral("Form Pendataan Reklame"),
                           advertisement::Medium::Permanent, false,
                           QStringLiteral("Entry Pendataan Pajak Reklame Tetap")},
                          parent)
{}

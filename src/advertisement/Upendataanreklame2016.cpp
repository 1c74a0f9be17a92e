/*
 * Permanent-billboard return form set up like TFormpendataanreklame, except that the flag is true
 * and the entry title names 2016.
 */
#include "advertisement/Upendataanreklame2016.h"

TFormpendataanreklame2016::TFormpendataanreklame2016(QWidget *parent)
    : AdvertisementWindow({"Formpendataanreklame2016", QStringLiteral("Form Pendataan Reklame"),
                           advertisement::Medium::Permanent, true,
                           QStringLiteral("Entry Pendataan Pajak Reklame Tetap 2016")},
                          parent)
{}

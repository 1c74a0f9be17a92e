/*
 * Builds the other-media return form: AdvertisementWindow gets its object name, long caption, the
 * Other medium, a false flag and an empty entry title.
 */
#include "advertisement/UpendataanreklameLainlain.h"

TFormpendataanreklameLainlain::TFormpendataanreklameLainlain(QWidget *parent)
    : AdvertisementWindow({"FormpendataanreklameLainlain",
                           QStringLiteral("Form Pendataan Reklame Melekat/Selebaran/Berjalan/Udara/suaRa/Peragaan"),
                           advertisement::Medium::Other, false, QStringLiteral("")},
                          parent)
{}

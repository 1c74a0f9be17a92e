/*
 * Other-media return form set up like TFormpendataanreklameLainlain, except that the flag is true
 * and the entry title is a null QString.
 */
#include "advertisement/UpendataanreklameLainlain2016.h"

TFormpendataanreklameLainlain2016::TFormpendataanreklameLainlain2016(QWidget *parent)
    : AdvertisementWindow({"FormpendataanreklameLainlain2016",
                           QStringLiteral("Form Pendataan Reklame Melekat/Selebaran/Berjalan/Udara/suaRa/Peragaan"),
                           advertisement::Medium::Other, true, QString()},
                          parent)
{}

#pragma once

#include "advertisement/AdvertisementWindow.h"

// Other advertisement media (stickers, leaflets, vehicles, air, sound, demonstration): one row per taxpayer, day,
// location and kind.
class TFormpendataanreklameLainlain : public advertisement::AdvertisementWindow {
    Q_OBJECT
public:
    explicit TFormpendataanreklameLainlain(QWidget *parent = nullptr);
};

#pragma once

#include "advertisement/AdvertisementWindow.h"

// The yearly return of a permanent billboard, one row per taxpayer, year and location.
class TFormpendataanreklame : public advertisement::AdvertisementWindow {
    Q_OBJECT
public:
    explicit TFormpendataanreklame(QWidget *parent = nullptr);
};

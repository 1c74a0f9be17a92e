#pragma once

#include "advertisement/AdvertisementWindow.h"

// A permanent billboard under the 2016 tariff rules: the base price of its tariff kind.
class TFormpendataanreklame2016 : public advertisement::AdvertisementWindow {
    Q_OBJECT
public:
    explicit TFormpendataanreklame2016(QWidget *parent = nullptr);
};

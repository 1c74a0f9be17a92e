#pragma once

#include "advertisement/AdvertisementWindow.h"

// An incidental billboard under the 2016 tariff rules.
class TFormpendataanreklameInsidentil2016 : public advertisement::AdvertisementWindow {
    Q_OBJECT
public:
    explicit TFormpendataanreklameInsidentil2016(QWidget *parent = nullptr);
};

#pragma once

#include "advertisement/AdvertisementWindow.h"

// An incidental billboard: one row per taxpayer, day and location, taxed by its display days.
class TFormpendataanreklameInsidentil : public advertisement::AdvertisementWindow {
    Q_OBJECT
public:
    explicit TFormpendataanreklameInsidentil(QWidget *parent = nullptr);
};

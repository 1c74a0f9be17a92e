#pragma once

#include "advertisement/AdvertisementWindow.h"

// Other advertisement media under the 2016 rules: the base price of "tblrnd_baru".
class TFormpendataanreklameLainlain2016 : public advertisement::AdvertisementWindow {
    Q_OBJECT
public:
    explicit TFormpendataanreklameLainlain2016(QWidget *parent = nullptr);
};

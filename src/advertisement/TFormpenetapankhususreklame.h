#pragma once

#include "advertisement/ReassessmentWindow.h"

// The supplementary assessment (SKPD) of a permanent billboard.
class TFormpenetapankhususreklame : public advertisement::ReassessmentWindow {
    Q_OBJECT
public:
    explicit TFormpenetapankhususreklame(QWidget *parent = nullptr);
};

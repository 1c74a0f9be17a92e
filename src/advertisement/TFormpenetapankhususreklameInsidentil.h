#pragma once

#include "advertisement/ReassessmentWindow.h"

// The supplementary assessment (SKPD) of an incidental billboard.
class TFormpenetapankhususreklameInsidentil : public advertisement::ReassessmentWindow {
    Q_OBJECT
public:
    explicit TFormpenetapankhususreklameInsidentil(QWidget *parent = nullptr);
};

#pragma once

#include "advertisement/ReassessmentWindow.h"

// The relief of a permanent billboard's tax.
class TFormpendataankeringananreklame : public advertisement::ReassessmentWindow {
    Q_OBJECT
public:
    explicit TFormpendataankeringananreklame(QWidget *parent = nullptr);
};

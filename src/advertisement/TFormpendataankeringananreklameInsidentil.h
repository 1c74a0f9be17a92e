#pragma once

#include "advertisement/ReassessmentWindow.h"

// The relief of an incidental billboard's tax.
class TFormpendataankeringananreklameInsidentil : public advertisement::ReassessmentWindow {
    Q_OBJECT
public:
    explicit TFormpendataankeringananreklameInsidentil(QWidget *parent = nullptr);
};

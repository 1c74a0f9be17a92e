#pragma once

#include "corrections/CorrectionSearch.h"

// The correction search: every return row of the chosen tax kind that the
// filters find, into the correction grid.
class Tfadminpenghapusancari : public CorrectionSearch {
    Q_OBJECT
public:
    explicit Tfadminpenghapusancari(QWidget *parent = nullptr);
};

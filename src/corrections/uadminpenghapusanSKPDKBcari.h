#pragma once

#include "corrections/CorrectionSearch.h"

// The underpayment correction search: the rows of the five monthly taxes that
// carry an underpayment assessment, into the underpayment correction grid.
class TfadminpenghapusanSKPDKBcari : public CorrectionSearch {
    Q_OBJECT
public:
    explicit TfadminpenghapusanSKPDKBcari(QWidget *parent = nullptr);
};

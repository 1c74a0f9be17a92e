#pragma once

#include "returns/ReturnFilterSearch.h"

// The return search: a filter dialog over the returns of one tax kind. "&Cari"
// selects the returns with their taxpayers into the data module's
// ZQpendataanview, opens the returns grid on them and closes the search.
class Tfpendataancari : public ReturnFilterSearch {
    Q_OBJECT
public:
    explicit Tfpendataancari(QWidget *parent = nullptr);

    // "&Cari"; false when the search was refused.
    bool cari() override;
};

// Opens the return search as its callers do: every other window closes.
void OpenReturnSearch();

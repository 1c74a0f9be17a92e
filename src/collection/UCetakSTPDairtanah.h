#pragma once

#include "collection/FiveYearLetters.h"

// The five-year arrears letters of the groundwater tax ("sptibt").
class TFormCetakSTPDAirtanah : public FiveYearLetterWindow {
    Q_OBJECT
public:
    explicit TFormCetakSTPDAirtanah(QWidget *parent = nullptr);

protected:
    const returns::ReturnTable *table() override;
};

#pragma once

#include "collection/FiveYearLetters.h"

// The five-year arrears letters of the tax kind chosen in cxLookupComboBox1
// (neither advertisement nor groundwater); any years.
class TFormCetakSTPDsebelum2013 : public FiveYearLetterWindow {
    Q_OBJECT
public:
    explicit TFormCetakSTPDsebelum2013(QWidget *parent = nullptr);

protected:
    const returns::ReturnTable *table() override;
};

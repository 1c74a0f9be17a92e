#include "bank/BankWindows.h"

#include "bank/UEntrySetoranBankBPDManual.h"

namespace bank {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("TFormEntrySetoranBankBPDmanual"), [] { return new TFormEntrySetoranBankBPDmanual; }},
    };
    return c;
}

} // namespace bank

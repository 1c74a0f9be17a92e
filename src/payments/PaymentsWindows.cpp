#include "payments/PaymentsWindows.h"

#include "payments/UEntrySetoranPajakTransferv2.h"
#include "payments/UEntrySetoranPajakv2.h"

namespace payments {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("TFormEntrySetoranPajakv2"), [] { return new TFormEntrySetoranPajakv2; }},
        {QStringLiteral("TFormEntrySetoranPajakTransferv2"), [] { return new TFormEntrySetoranPajakTransferv2; }},
    };
    return c;
}

} // namespace payments

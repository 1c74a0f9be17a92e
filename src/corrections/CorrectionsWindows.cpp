/*
 * Lists the two correction search windows by class name, each with a factory that creates a new
 * instance. The grids are not listed here because the searches open them.
 */
#include "corrections/CorrectionsWindows.h"

#include "corrections/uadminpenghapusanSKPDKBcari.h"
#include "corrections/uadminpenghapusancari.h"

namespace corrections {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("Tfadminpenghapusancari"), [] { return new Tfadminpenghapusancari; }},
        {QStringLiteral("TfadminpenghapusanSKPDKBcari"), [] { return new TfadminpenghapusanSKPDKBcari; }},
    };
    return c;
}

} // namespace corrections

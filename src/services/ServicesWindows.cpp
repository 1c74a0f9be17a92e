/*
 * Offers one shared window, Tfreportprintgrid, with a factory that creates it.
 */
#include "services/ServicesWindows.h"

#include "services/reportprintgrid.h"

namespace services {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("Tfreportprintgrid"), [] { return new Tfreportprintgrid; }},
    };
    return c;
}

} // namespace services

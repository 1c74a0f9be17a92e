/*
 * Maps each window class name to a factory that constructs a new window of that class whenever it
 * is called. The name is the key by which the catalog's users ask for a window.
 */
#include "returns/ReturnsWindows.h"

#include "returns/USalinSPT.h"
#include "returns/UpendataanRumahmakan.h"
#include "returns/Upendataanburungwalet.h"
#include "returns/Upendataanhiburan.h"
#include "returns/Upendataanhotel.h"
#include "returns/Upendataankeringananhiburan.h"
#include "returns/Upendataanparkir.h"
#include "returns/Upendataanteguransptpd.h"
#include "returns/pendataancari.h"

namespace returns {

WindowCatalog windows()
{
    WindowCatalog c;
    // Nine entries, one per name. Each lambda builds a fresh window on every call, so one name can
    // open several windows at once.
    c.windows = {
        {QStringLiteral("TFormPendataanHotel"), [] { return new TFormPendataanHotel; }},
        {QStringLiteral("TFormPendataanRumahmakan"), [] { return new TFormPendataanRumahmakan; }},
        {QStringLiteral("TFormPendataanhiburan"), [] { return new TFormPendataanhiburan; }},
        {QStringLiteral("TFormPendataanparkir"), [] { return new TFormPendataanparkir; }},
        {QStringLiteral("TFormPendataanBurungWalet"), [] { return new TFormPendataanBurungWalet; }},
        {QStringLiteral("Tfpendataancari"), [] { return new Tfpendataancari; }},
        {QStringLiteral("TFormPendataanTeguranSPTPD"), [] { return new TFormPendataanTeguranSPTPD; }},
        {QStringLiteral("TFormPendataankeringananhiburan"), [] { return new TFormPendataankeringananhiburan; }},
        {QStringLiteral("TFormSalinSPT"), [] { return new TFormSalinSPT; }},
    };
    return c;
}

} // namespace returns

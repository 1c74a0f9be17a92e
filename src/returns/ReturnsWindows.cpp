#include "returns/ReturnsWindows.h"

#include "returns/UpendataanRumahmakan.h"
#include "returns/Upendataanburungwalet.h"
#include "returns/Upendataanhiburan.h"
#include "returns/Upendataanhotel.h"
#include "returns/Upendataanparkir.h"

namespace returns {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("TFormPendataanHotel"), [] { return new TFormPendataanHotel; }},
        {QStringLiteral("TFormPendataanRumahmakan"), [] { return new TFormPendataanRumahmakan; }},
        {QStringLiteral("TFormPendataanhiburan"), [] { return new TFormPendataanhiburan; }},
        {QStringLiteral("TFormPendataanparkir"), [] { return new TFormPendataanparkir; }},
        {QStringLiteral("TFormPendataanBurungWalet"), [] { return new TFormPendataanBurungWalet; }},
    };
    return c;
}

} // namespace returns

#include "advertisement/AdvertisementWindows.h"

#include "advertisement/Upendataanreklame.h"
#include "advertisement/Upendataanreklame2016.h"
#include "advertisement/UpendataanreklameInsidentil.h"
#include "advertisement/UpendataanreklameInsidentil2016.h"
#include "advertisement/UpendataanreklameLainlain.h"

namespace advertisement {

WindowCatalog windows()
{
    WindowCatalog catalog;
    catalog.windows = {
        {QStringLiteral("TFormpendataanreklame"), [] { return new TFormpendataanreklame; }},
        {QStringLiteral("TFormpendataanreklame2016"), [] { return new TFormpendataanreklame2016; }},
        {QStringLiteral("TFormpendataanreklameInsidentil"), [] { return new TFormpendataanreklameInsidentil; }},
        {QStringLiteral("TFormpendataanreklameInsidentil2016"), [] { return new TFormpendataanreklameInsidentil2016; }},
        {QStringLiteral("TFormpendataanreklameLainlain"), [] { return new TFormpendataanreklameLainlain; }},
    };
    return catalog;
}

} // namespace advertisement

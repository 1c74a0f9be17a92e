#include "assessments/AssessmentsWindows.h"

#include "assessments/upendataanteguranairtanah.h"
#include "assessments/uperhitunganairtanah.h"
#include "assessments/uperhitungankeringananairtanah.h"

namespace assessments {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("Tformperhitunganairtanah"), [] { return new Tformperhitunganairtanah; }},
        {QStringLiteral("Tformpendataanteguranairtanah"), [] { return new Tformpendataanteguranairtanah; }},
        {QStringLiteral("TformperhitunganairtanahKeringanan"), [] { return new TformperhitunganairtanahKeringanan; }},
    };
    return c;
}

} // namespace assessments

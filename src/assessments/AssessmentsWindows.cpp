#include "assessments/AssessmentsWindows.h"

#include "assessments/UpendataanBPHTB.h"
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
        {QStringLiteral("TFormpendataanbphtb"), [] { return new TFormpendataanbphtb; }},
    };
    return c;
}

} // namespace assessments

#include "collection/CollectionWindows.h"

#include "collection/UcetakDaftarPiutang.h"
#include "collection/UcetakTeguranSKPD.h"
#include "collection/UcetakTeguranSKPD2012.h"
#include "collection/UcetakTeguranSKPDReklame.h"
#include "collection/Ucetakdaftarjatuhtempo.h"

namespace collection {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("TFormcetakTunggakanSKPD"), [] { return new TFormcetakTunggakanSKPD; }},
        {QStringLiteral("TFormcetakTunggakanSKPD2012"), [] { return new TFormcetakTunggakanSKPD2012; }},
        {QStringLiteral("TFormcetakTunggakanSKPDReklame"), [] { return new TFormcetakTunggakanSKPDReklame; }},
        {QStringLiteral("TFormcetakDaftarPiutang"), [] { return new TFormcetakDaftarPiutang; }},
        {QStringLiteral("TFormcetakJatuhtempo"), [] { return new TFormcetakJatuhtempo; }},
    };
    return c;
}

} // namespace collection

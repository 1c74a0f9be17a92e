#include "collection/CollectionWindows.h"

#include "collection/UCetakSTPD.h"
#include "collection/UCetakSTPDSKPD.h"
#include "collection/UCetakSTPDSKPDKB.h"
#include "collection/UCetakSTPDairtanah.h"
#include "collection/UCetakSTPDsebelum2013.h"
#include "collection/UcetakDaftarPiutang.h"
#include "collection/UcetakSuratPeringatanreklame.h"
#include "collection/UcetakTeguranSKPD.h"
#include "collection/UcetakTeguranSKPD2012.h"
#include "collection/UcetakTeguranSKPDReklame.h"
#include "collection/Ucetakdaftarjatuhtempo.h"

namespace collection {

// Lists the collection windows by name, each with a factory that constructs its window only when
// called, so building the catalog creates no window.
WindowCatalog windows()
{
    WindowCatalog c;
    // Each name is its class name written as a string. Every call of a factory makes a new window
    // with new, so a window opened twice is two separate objects.
    c.windows = {
        {QStringLiteral("TFormcetakTunggakanSKPD"), [] { return new TFormcetakTunggakanSKPD; }},
        {QStringLiteral("TFormcetakTunggakanSKPD2012"), [] { return new TFormcetakTunggakanSKPD2012; }},
        {QStringLiteral("TFormcetakTunggakanSKPDReklame"), [] { return new TFormcetakTunggakanSKPDReklame; }},
        {QStringLiteral("TFormcetakDaftarPiutang"), [] { return new TFormcetakDaftarPiutang; }},
        {QStringLiteral("TFormcetakJatuhtempo"), [] { return new TFormcetakJatuhtempo; }},
        {QStringLiteral("TFormCetakSTPD"), [] { return new TFormCetakSTPD; }},
        {QStringLiteral("TFormCetakSTPDSKPD"), [] { return new TFormCetakSTPDSKPD; }},
        {QStringLiteral("TFormCetakSTPDSKPDKB"), [] { return new TFormCetakSTPDSKPDKB; }},
        {QStringLiteral("TFormCetakSTPDAirtanah"), [] { return new TFormCetakSTPDAirtanah; }},
        {QStringLiteral("TFormCetakSTPDsebelum2013"), [] { return new TFormCetakSTPDsebelum2013; }},
        {QStringLiteral("TFormcetakSuratPeringatanReklame"), [] { return new TFormcetakSuratPeringatanReklame; }},
    };
    return c;
}

} // namespace collection

#include "followup/FollowupWindows.h"

#include "followup/FormEntrySKPDKBPajak.h"
#include "followup/FormEntrySKPDLBPajak.h"
#include "followup/FormEntrySKPDN.h"
#include "followup/FormEntrySTPDPajak.h"
#include "followup/LetterListWindow.h"

namespace followup {

WindowCatalog windows()
{
    return {{
                {QStringLiteral("TFormEntrySKPDKBPajak"), [] { return new TFormEntrySKPDKBPajak; }},
                {QStringLiteral("TFormEntrySTPDPajak"), [] { return new TFormEntrySTPDPajak; }},
                {QStringLiteral("TFormEntrySKPDLBPajak"), [] { return new TFormEntrySKPDLBPajak; }},
                {QStringLiteral("TFormEntrySKPDN"), [] { return new TFormEntrySKPDN; }},
                {QStringLiteral("TcetakSKPDKB"), [] { return new TcetakSKPDKB; }},
                {QStringLiteral("TFormcetakdaftarAngsuran"), [] { return new TFormcetakdaftarAngsuran; }},
                {QStringLiteral("TcetakSKPDLB"), [] { return new TcetakSKPDLB; }},
                {QStringLiteral("TcetakSKPDNihil"), [] { return new TcetakSKPDNihil; }},
            },
            {}};
}

} // namespace followup

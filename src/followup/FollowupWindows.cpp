/*
 * Lists the follow-up windows by class name, each paired with a factory that creates a new
 * instance. The list covers the letter entry forms for underpayment, overpayment, nil and bill
 * letters, their print lists, and the instalment assessment, entry and simulation windows. The
 * catalog's second member is left empty.
 */
#include "followup/FollowupWindows.h"

#include "followup/FormEntrySKPDKBPajak.h"
#include "followup/FormEntrySKPDLBPajak.h"
#include "followup/FormEntrySKPDN.h"
#include "followup/FormEntrySTPDPajak.h"
#include "followup/FormPenetapanAngsuranv2.h"
#include "followup/InstalmentPaymentWindow.h"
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
                {QStringLiteral("TFormPenetapanAngsuranv2"), [] { return new TFormPenetapanAngsuranv2; }},
                {QStringLiteral("TFormEntryAngsuranv2"), [] { return new TFormEntryAngsuranv2; }},
                {QStringLiteral("TFormEntryAngsuranTransferv2"), [] { return new TFormEntryAngsuranTransferv2; }},
                {QStringLiteral("TFormSimulasiEntryAngsuran"), [] { return new TFormSimulasiEntryAngsuran; }},
            },
            {}};
}

} // namespace followup

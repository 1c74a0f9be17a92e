/*
 * Lists the bank room's windows for the shell. Each entry pairs the name a window is looked up by
 * with a factory lambda that builds a new instance of that window. No window is created when the
 * catalog is built; only calling a factory constructs one.
 */
#include "bank/BankWindows.h"

#include "bank/CetakDaftarJabong.h"
#include "bank/CetakJabong.h"
#include "bank/UEntryJabong.h"
#include "bank/UEntryKeringananSewaAset.h"
#include "bank/UEntrySetoranBankBPDJabong.h"
#include "bank/UEntrySetoranBankBPDManual.h"
#include "bank/UEntrySetoranBankBPDlama.h"
#include "bank/UEntrySetoranBankBPDsewaaset.h"
#include "bank/UEntrySetoranKhususDendaBankBPDManual.h"
#include "bank/UEntrySewaAset.h"
#include "bank/UEntrySewaAsetNonLelang.h"
#include "bank/UEntryValidasiSewaAset.h"
#include "bank/UEntryvalidasiJabong.h"
#include "bank/UcetakSewaAset.h"
#include "bank/UcetakSuratSewaAset.h"

namespace bank {

// Builds a fresh catalog on each call. A factory returns a new window every time it is called, and
// the catalog keeps none of them.
WindowCatalog windows()
{
    WindowCatalog c;
    // Each key is written to match the class its factory builds, so a window found under a name is
    // that class. A new window needs both its header included and an entry here.
    c.windows = {
        {QStringLiteral("TFormEntrySetoranBankBPDmanual"), [] { return new TFormEntrySetoranBankBPDmanual; }},
        {QStringLiteral("TFormEntrySetoranBankBPDlama"), [] { return new TFormEntrySetoranBankBPDlama; }},
        {QStringLiteral("TFormEntrySetoranKhususDendaBankBPDmanual"),
         [] { return new TFormEntrySetoranKhususDendaBankBPDmanual; }},
        {QStringLiteral("TFormEntrySetoranBankBPDJabong"), [] { return new TFormEntrySetoranBankBPDJabong; }},
        {QStringLiteral("TFormEntrySetoranBankBPDsewaaset"), [] { return new TFormEntrySetoranBankBPDsewaaset; }},
        {QStringLiteral("TFormEntryJabongTetap"), [] { return new TFormEntryJabongTetap; }},
        {QStringLiteral("TFormEntryJabongInsidentil"), [] { return new TFormEntryJabongInsidentil; }},
        {QStringLiteral("TFormEntryvalidasiJabong"), [] { return new TFormEntryvalidasiJabong; }},
        {QStringLiteral("TFormEntrySewaAset"), [] { return new TFormEntrySewaAset; }},
        {QStringLiteral("TFormEntrySewaAsetNonLelang"), [] { return new TFormEntrySewaAsetNonLelang; }},
        {QStringLiteral("TFormEntryKeringananSewaAset"), [] { return new TFormEntryKeringananSewaAset; }},
        {QStringLiteral("TFormEntryvalidasiSewaaset"), [] { return new TFormEntryvalidasiSewaaset; }},
        {QStringLiteral("TFormcetakDaftarJabong"), [] { return new TFormcetakDaftarJabong; }},
        {QStringLiteral("TFormcetakJabong"), [] { return new TFormcetakJabong; }},
        {QStringLiteral("TFormcetakSuratSewaAset"), [] { return new TFormcetakSuratSewaAset; }},
        {QStringLiteral("TFormcetakSewaAset"), [] { return new TFormcetakSewaAset; }},
    };
    // The catalog is returned with only its window list filled in.
    return c;
}

} // namespace bank

/*
 * Builds the catalogue of the payments room. Each entry pairs a window's class name, written as
 * text, with a lambda that creates a new instance of that class with no arguments. Nothing is
 * created while the table is built; a window comes into being only when its lambda is called, and
 * each call makes a fresh one.
 */
#include "payments/PaymentsWindows.h"

#include "payments/UEditSetoranTanpaketetapan.h"
#include "payments/UEntrySetoranBG.h"
#include "payments/UEntrySetoranBPDkeBKP.h"
#include "payments/UEntrySetoranDendaPajakTransferv2.h"
#include "payments/UEntrySetoranDendaPajakv2.h"
#include "payments/UEntrySetoranLain.h"
#include "payments/UEntrySetoranPajakReklameTransferv2.h"
#include "payments/UEntrySetoranPajakReklamev2.h"
#include "payments/UEntrySetoranPajakTransferAdmin.h"
#include "payments/UEntrySetoranPajakTransferv2.h"
#include "payments/UEntrySetoranPajakv2.h"
#include "payments/UEntrySetoranTanpaketetapan.h"
#include "payments/USimulasiSetoranPajakv2.h"

namespace payments {

// Each call returns a new catalogue holding thirteen entries.
WindowCatalog windows()
{
    WindowCatalog c;
    // Each key is spelled exactly as the class its lambda creates. Adding a window takes one line
    // here plus the include of its header above.
    c.windows = {
        {QStringLiteral("TFormEntrySetoranPajakv2"), [] { return new TFormEntrySetoranPajakv2; }},
        {QStringLiteral("TFormEntrySetoranPajakTransferv2"), [] { return new TFormEntrySetoranPajakTransferv2; }},
        {QStringLiteral("TFormEntrySetoranDendaPajakv2"), [] { return new TFormEntrySetoranDendaPajakv2; }},
        {QStringLiteral("TFormEntrySetoranDendaPajakTransferv2"),
         [] { return new TFormEntrySetoranDendaPajakTransferv2; }},
        {QStringLiteral("TFormEntrySetoranPajakTransferAdmin"), [] { return new TFormEntrySetoranPajakTransferAdmin; }},
        {QStringLiteral("TFormEntrySetoranPajakReklamev2"), [] { return new TFormEntrySetoranPajakReklamev2; }},
        {QStringLiteral("TFormEntrySetoranPajakReklameTransferv2"),
         [] { return new TFormEntrySetoranPajakReklameTransferv2; }},
        {QStringLiteral("TFormSimulasiSetoranPajakv2"), [] { return new TFormSimulasiSetoranPajakv2; }},
        {QStringLiteral("TFormEntrySetoranTanpaKetetapan"), [] { return new TFormEntrySetoranTanpaKetetapan; }},
        {QStringLiteral("TFormEditSetoranTanpaKetetapan"), [] { return new TFormEditSetoranTanpaKetetapan; }},
        {QStringLiteral("TFormEntrySetoranLain"), [] { return new TFormEntrySetoranLain; }},
        {QStringLiteral("TFormEntrySetoranBPDkeBKP"), [] { return new TFormEntrySetoranBPDkeBKP; }},
        {QStringLiteral("TFormEntrySetoranBG"), [] { return new TFormEntrySetoranBG; }},
    };
    return c;
}

} // namespace payments

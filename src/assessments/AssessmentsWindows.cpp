/*
 * Builds the catalog of the assessment windows. Each entry pairs a key string with a capture-free
 * lambda that constructs one window with no arguments, so a window is only created when its
 * factory is called, and each call creates a separate window. The catalog holds thirteen entries
 * and is returned by value.
 */
#include "assessments/AssessmentsWindows.h"

#include "assessments/UPenetapanUbahDataCari.h"
#include "assessments/Udaftarblmcetakskpd.h"
#include "assessments/UpendataanBPHTB.h"
#include "assessments/cetakpenetapanmailmergeCari.h"
#include "assessments/penetapanABTcari.h"
#include "assessments/penetapanCetakUlang.h"
#include "assessments/penetapanCetakUlangBytanggal.h"
#include "assessments/penetapanHiburancari.h"
#include "assessments/penetapanreklamecari.h"
#include "assessments/upendataanteguranairtanah.h"
#include "assessments/upenetapanABTcariv2.h"
#include "assessments/uperhitunganairtanah.h"
#include "assessments/uperhitungankeringananairtanah.h"

namespace assessments {

WindowCatalog windows()
{
    WindowCatalog c;
    // Each key is spelled exactly as the class its lambda builds; a mistyped key would not be
    // caught by the compiler and only shows when the catalog is searched by that name.
    c.windows = {
        {QStringLiteral("Tformperhitunganairtanah"), [] { return new Tformperhitunganairtanah; }},
        {QStringLiteral("Tformpendataanteguranairtanah"), [] { return new Tformpendataanteguranairtanah; }},
        {QStringLiteral("TformperhitunganairtanahKeringanan"), [] { return new TformperhitunganairtanahKeringanan; }},
        {QStringLiteral("Tfpenetapanreklamecari"), [] { return new Tfpenetapanreklamecari; }},
        {QStringLiteral("TfpenetapanHiburancari"), [] { return new TfpenetapanHiburancari; }},
        {QStringLiteral("TfpenetapanABTcari"), [] { return new TfpenetapanABTcari; }},
        {QStringLiteral("TfpenetapanABTcariv2"), [] { return new TfpenetapanABTcariv2; }},
        {QStringLiteral("TFormdaftarblmcetak"), [] { return new TFormdaftarblmcetak; }},
        {QStringLiteral("TfpenetapanCetakUlang"), [] { return new TfpenetapanCetakUlang; }},
        {QStringLiteral("TfpenetapanCetakUlangBytanggal"), [] { return new TfpenetapanCetakUlangBytanggal; }},
        {QStringLiteral("TFPenetapanUbahDataCari"), [] { return new TFPenetapanUbahDataCari; }},
        {QStringLiteral("TfCetakpenetapanMailmerge"), [] { return new TfCetakpenetapanMailmerge; }},
        {QStringLiteral("TFormpendataanbphtb"), [] { return new TFormpendataanbphtb; }},
    };
    return c;
}

} // namespace assessments

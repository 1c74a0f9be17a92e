#include "assessments/AssessmentsWindows.h"

#include "assessments/UPenetapanUbahDataCari.h"
#include "assessments/Udaftarblmcetakskpd.h"
#include "assessments/cetakpenetapanmailmergeCari.h"
#include "assessments/penetapanABTcari.h"
#include "assessments/penetapanCetakUlang.h"
#include "assessments/penetapanCetakUlangBytanggal.h"
#include "assessments/penetapanHiburancari.h"
#include "assessments/penetapanreklamecari.h"
#include "assessments/upenetapanABTcariv2.h"

namespace assessments {

WindowCatalog windows()
{
    WindowCatalog catalog;
    catalog.windows = {
        {QStringLiteral("Tfpenetapanreklamecari"), [] { return new Tfpenetapanreklamecari; }},
        {QStringLiteral("TfpenetapanHiburancari"), [] { return new TfpenetapanHiburancari; }},
        {QStringLiteral("TfpenetapanABTcari"), [] { return new TfpenetapanABTcari; }},
        {QStringLiteral("TfpenetapanABTcariv2"), [] { return new TfpenetapanABTcariv2; }},
        {QStringLiteral("TFormdaftarblmcetak"), [] { return new TFormdaftarblmcetak; }},
        {QStringLiteral("TfpenetapanCetakUlang"), [] { return new TfpenetapanCetakUlang; }},
        {QStringLiteral("TfpenetapanCetakUlangBytanggal"), [] { return new TfpenetapanCetakUlangBytanggal; }},
        {QStringLiteral("TFPenetapanUbahDataCari"), [] { return new TFPenetapanUbahDataCari; }},
        {QStringLiteral("TfCetakpenetapanMailmerge"), [] { return new TfCetakpenetapanMailmerge; }},
    };
    return catalog;
}

} // namespace assessments

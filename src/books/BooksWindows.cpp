/*
 * Lists the windows of the books room by name, each paired with a function that builds a new
 * instance. The catalog holds only these factories, so no window exists until something calls one.
 * Each key is spelled exactly like the class its factory builds.
 */
#include "books/BooksWindows.h"

#include "books/ControlBookWindows.h"
#include "books/DataCardLists.h"
#include "books/DetailedRealisation.h"
#include "books/FormCetakDaftarSPT.h"
#include "books/PeriodReports.h"
#include "books/TaxpayerLedgers.h"
#include "books/FormPelaporanTunggakanPajak.h"
#include "books/UcetakBukuKasUmum.h"
#include "books/UcetakSTSHarian.h"
#include "books/Ucetakbukurekappenerimaanharian.h"
#include "books/Ucetakdaftarsetoran.h"
#include "books/Ucetakdaftarsetoranharian.h"
#include "books/UcetakrealisasiBPD.h"
#include "books/Urekapharian.h"

namespace books {

// Builds the catalog anew on every call. It returns it by value, so each caller gets its own copy
// of the 31 entries.
WindowCatalog windows()
{
    WindowCatalog c;
    // Each lambda captures nothing and returns a raw pointer to a window made with no parent, so
    // whatever calls it owns that window and must delete it. Renaming a key changes the name by
    // which its window is reached. The class name in the string and the class in the lambda must
    // be changed together.
    c.windows = {
        {QStringLiteral("Tcetaksetoranharian"), [] { return new Tcetaksetoranharian; }},
        {QStringLiteral("TFormCetakSTSHarian"), [] { return new TFormCetakSTSHarian; }},
        {QStringLiteral("TFormcetakrealisasiBPD"), [] { return new TFormcetakrealisasiBPD; }},
        {QStringLiteral("TFormcetakbku"), [] { return new TFormcetakbku; }},
        {QStringLiteral("TFRekapPenerimaanHarian"), [] { return new TFRekapPenerimaanHarian; }},
        {QStringLiteral("TFcetakdaftarsetoran"), [] { return new TFcetakdaftarsetoran; }},
        {QStringLiteral("TFormCetakDaftarSPT"), [] { return new TFormCetakDaftarSPT; }},
        {QStringLiteral("TFormcetakkartudata"), [] { return new TFormcetakkartudata; }},
        {QStringLiteral("TFormcetakkartupenetapan"), [] { return new TFormcetakkartupenetapan; }},
        {QStringLiteral("TFormcetakkartudataJatuhtempo"), [] { return new TFormcetakkartudataJatuhtempo; }},
        {QStringLiteral("TFcetaklaporansetoranbkp"), [] { return new TFcetaklaporansetoranbkp; }},
        {QStringLiteral("TFcetakLampiranLaporanHarian"), [] { return new TFcetakLampiranLaporanHarian; }},
        {QStringLiteral("TFcetakLampiranLaporanBulanan"), [] { return new TFcetakLampiranLaporanBulanan; }},
        {QStringLiteral("TFormcetakPenerimaanBKP"), [] { return new TFormcetakPenerimaanBKP; }},
        {QStringLiteral("TFormcetakRealisasipajakD"), [] { return new TFormcetakRealisasipajakD; }},
        {QStringLiteral("TFormcetakpersentaserealisasi"), [] { return new TFormcetakpersentaserealisasi; }},
        {QStringLiteral("TFormcetakBukupembantu"), [] { return new TFormcetakBukupembantu; }},
        {QStringLiteral("TFormcetakBukupembantuJabong"), [] { return new TFormcetakBukupembantuJabong; }},
        {QStringLiteral("Tformcetakrealisasi"), [] { return new Tformcetakrealisasi; }},
        {QStringLiteral("TFormPembukuanPajakV2"), [] { return new TFormPembukuanPajakV2; }},
        {QStringLiteral("TFormPembukuanPajak"), [] { return new TFormPembukuanPajak; }},
        {QStringLiteral("TFormcetakBukukendali"), [] { return new TFormcetakBukukendali; }},
        {QStringLiteral("TFormcetakBukukendaliSKPDKB"), [] { return new TFormcetakBukukendaliSKPDKB; }},
        {QStringLiteral("TFormcetakBukukendaliSKPDAngsur"), [] { return new TFormcetakBukukendaliSKPDAngsur; }},
        {QStringLiteral("TFormcetakKendaliAirTanah"), [] { return new TFormcetakKendaliAirTanah; }},
        {QStringLiteral("TFormcetakomsetahunan"), [] { return new TFormcetakomsetahunan; }},
        {QStringLiteral("TFormcetakRealisasiTunggakan"), [] { return new TFormcetakRealisasiTunggakan; }},
        {QStringLiteral("TFormcetakRealisasiPembukuan"), [] { return new TFormcetakRealisasiPembukuan; }},
        {QStringLiteral("TFormcetakRealisasiSKPD"), [] { return new TFormcetakRealisasiSKPD; }},
        // Reached by no entry of the main menu.
        {QStringLiteral("TFormPelaporanTunggakanPajak"), [] { return new TFormPelaporanTunggakanPajak; }},
        {QStringLiteral("TFormrekapharian"), [] { return new TFormrekapharian; }},
    };
    return c;
}

} // namespace books

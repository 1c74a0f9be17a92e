#include "books/BooksWindows.h"

#include "books/DataCardLists.h"
#include "books/FormCetakDaftarSPT.h"
#include "books/UcetakBukuKasUmum.h"
#include "books/UcetakSTSHarian.h"
#include "books/Ucetakbukurekappenerimaanharian.h"
#include "books/Ucetakdaftarsetoran.h"
#include "books/Ucetakdaftarsetoranharian.h"
#include "books/UcetakrealisasiBPD.h"
#include "books/Urekapharian.h"

namespace books {

WindowCatalog windows()
{
    WindowCatalog c;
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
        // Reached by no entry of the main menu.
        {QStringLiteral("TFormrekapharian"), [] { return new TFormrekapharian; }},
    };
    return c;
}

} // namespace books

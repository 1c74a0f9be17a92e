#include "books/BooksWindows.h"

#include "books/DataCardLists.h"
#include "books/FormCetakDaftarSPT.h"
#include "books/Ucetakdaftarsetoranharian.h"

namespace books {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("Tcetaksetoranharian"), [] { return new Tcetaksetoranharian; }},
        {QStringLiteral("TFormCetakDaftarSPT"), [] { return new TFormCetakDaftarSPT; }},
        {QStringLiteral("TFormcetakkartudata"), [] { return new TFormcetakkartudata; }},
        {QStringLiteral("TFormcetakkartupenetapan"), [] { return new TFormcetakkartupenetapan; }},
        {QStringLiteral("TFormcetakkartudataJatuhtempo"), [] { return new TFormcetakkartudataJatuhtempo; }},
    };
    return c;
}

} // namespace books

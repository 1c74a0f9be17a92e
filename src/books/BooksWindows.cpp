#include "books/BooksWindows.h"

#include "books/Ucetakdaftarsetoranharian.h"

namespace books {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("Tcetaksetoranharian"), [] { return new Tcetaksetoranharian; }},
    };
    return c;
}

} // namespace books

/*
 * Maps a tax kind to its book title and template, and turns a date into a single number counted
 * from the year 2000.
 */
#include "books/rules/BookRules.h"

#include "rules/TaxKinds.h"

namespace books {

QString BookTitle(int taxKind) { return TaxKindTitle(QString::number(taxKind)); }

bool IsDutyBook(int taxKind) { return taxKind == 11; }

QString BookTemplate(int taxKind)
{
    return IsDutyBook(taxKind) ? QStringLiteral("buku_penerimaanbphtb.fr3") : QStringLiteral("buku_penerimaan.fr3");
}

// For 5 March 2024 this gives 24 * 10000 + 3 * 100 + 5 = 240305, and a year before 2000 gives a
// negative key.
int DateKey(const QDate &date) { return (date.year() - 2000) * 10000 + date.month() * 100 + date.day(); }

} // namespace books

#include "books/rules/BookRules.h"

namespace books {

QString BookTitle(int taxKind)
{
    switch (taxKind) {
    case 1:
        return QStringLiteral("HOTEL");
    case 2:
        return QStringLiteral("RUMAH MAKAN");
    case 3:
        return QStringLiteral("HIBURAN");
    case 4:
        return QStringLiteral("REKLAME");
    case 7:
        return QStringLiteral("PARKIR");
    case 8:
        return QStringLiteral("AIR TANAH");
    case 9:
        return QStringLiteral("BURUNG WALET");
    case 11:
        return QStringLiteral("BPHTB");
    case 23:
        return QStringLiteral("ASET");
    default:
        return QString();
    }
}

bool IsDutyBook(int taxKind) { return taxKind == 11; }

QString BookTemplate(int taxKind)
{
    return IsDutyBook(taxKind) ? QStringLiteral("buku_penerimaanbphtb.fr3") : QStringLiteral("buku_penerimaan.fr3");
}

int DateKey(const QDate &date) { return (date.year() - 2000) * 10000 + date.month() * 100 + date.day(); }

} // namespace books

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

QString MonthName(int month)
{
    static const char *const names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                        "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

QString LongDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(MonthName(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

int DateKey(const QDate &date) { return (date.year() - 2000) * 10000 + date.month() * 100 + date.day(); }

} // namespace books

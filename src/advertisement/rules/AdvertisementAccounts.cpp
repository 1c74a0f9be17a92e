#include "advertisement/rules/AdvertisementAccounts.h"

#include <QHash>

IncidentalTariff IncidentalTariffOfJen(int jen)
{
    IncidentalTariff t;
    switch (jen) {
    case 77:
    case 78:
    case 79:
        t = {QStringLiteral("1"), QStringLiteral("1")};
        break;
    case 91:
    case 92:
    case 93:
        t = {QStringLiteral("1"), QStringLiteral("2")};
        break;
    case 80:
    case 81:
    case 82:
        t = {QStringLiteral("3"), QStringLiteral("2")};
        break;
    case 94:
    case 95:
    case 96:
        t.placement = QStringLiteral("2");
        break;
    default:
        break;
    }
    return t;
}

OtherMediaTerms OtherMediaTermsOfJen(int jen, int year, int month)
{
    OtherMediaTerms terms;
    if (jen == 85) {
        terms.from = QDate(year, 1, 1);
        terms.to = QDate(year, 12, 31);
    } else {
        terms.from = QDate(year, month, 1);
        terms.to = terms.from.addMonths(1).addDays(-1);
    }
    static const QHash<int, QString> kdre = {
        {85, QStringLiteral("B")}, {86, QStringLiteral("U")}, {84, QStringLiteral("M")}, {90, QStringLiteral("A")}};
    terms.kdre = kdre.value(jen);
    return terms;
}

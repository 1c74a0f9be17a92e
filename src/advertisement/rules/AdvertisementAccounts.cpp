/*
 * Maps the JEN of a chosen advertisement account to the values that choosing it sets: the tariff
 * and placement columns of an incidental billboard, the display period and KDRE of other media,
 * the period divisor and the default strategic value. IsOtherMediaLetter and OtherMediaJenOfLetter
 * work from a search letter instead. Each function is a fixed lookup with no shared state. A JEN
 * outside the listed cases falls to the default: empty texts, divisor 1 or no value.
 */
#include "advertisement/rules/AdvertisementAccounts.h"

#include <QHash>
#include <QStringList>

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
        // Only the placement is set here. tariffType stays empty, so the caller leaves that column
        // unchanged.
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
        // Last day of the chosen month is the first of the next month minus one day, e.g. month 2
        // of a leap year runs to the 29th.
        terms.to = terms.from.addMonths(1).addDays(-1);
    }
    static const QHash<int, QString> kdre = {
        {85, QStringLiteral("B")}, {86, QStringLiteral("U")}, {84, QStringLiteral("M")}, {90, QStringLiteral("A")}};
    terms.kdre = kdre.value(jen);
    return terms;
}

bool IsOtherMediaLetter(const QString &letter)
{
    static const QStringList letters{QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("U"),
                                     QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("A")};
    return letters.contains(letter);
}

std::optional<int> OtherMediaJenOfLetter(const QString &letter)
{
    static const QHash<QString, int> jen = {
        {QStringLiteral("A"), 90}, {QStringLiteral("B"), 85}, {QStringLiteral("U"), 86}, {QStringLiteral("M"), 84}};
    const auto it = jen.constFind(letter);
    // Letters other than the four mapped ones, such as S, R or P, give nothing and so put no
    // condition on JEN.
    return it == jen.constEnd() ? std::nullopt : std::optional<int>(*it);
}

int OtherMediaPeriodDivisor(int jen)
{
    if (jen == 83 || jen == 84)
        return 7;
    return jen == 85 ? 365 : 1;
}

std::optional<Quantity> OtherMediaStrategicValue(int jen)
{
    switch (jen) {
    case 83:
    case 84:
        return Quantity::fromDecimal(u"3.4");
    case 85:
    case 87:
    case 89:
        return Quantity::fromDecimal(u"2.5");
    case 86:
        return Quantity::fromDecimal(u"4.5");
    case 88:
    case 90:
        return Quantity::fromDecimal(u"4");
    default:
        return std::nullopt;
    }
}

/*
 * Maps a tax kind code (AYT) to its return table and to its printed title through two fixed lookup
 * tables keyed by the same nine codes.
 */
#include "rules/TaxKinds.h"

#include <QHash>

QString ReturnTableOfTaxKind(const QString &ayt)
{
    static const QHash<QString, QString> tables = {
        {QStringLiteral("1"), QStringLiteral("sptht")},    {QStringLiteral("2"), QStringLiteral("sptrm")},
        {QStringLiteral("3"), QStringLiteral("spthi")},    {QStringLiteral("4"), QStringLiteral("sptre")},
        {QStringLiteral("7"), QStringLiteral("sptpk")},    {QStringLiteral("8"), QStringLiteral("sptibt")},
        {QStringLiteral("9"), QStringLiteral("sptbr")},    {QStringLiteral("11"), QStringLiteral("spttb")},
        {QStringLiteral("23"), QStringLiteral("sptaset")},
    };
    // QHash::value gives an empty string for any code not listed, which is how a kind without a
    // return table reads.
    return tables.value(ayt);
}

QString TaxKindTitle(const QString &ayt)
{
    static const QHash<QString, QString> titles = {
        {QStringLiteral("1"), QStringLiteral("HOTEL")},        {QStringLiteral("2"), QStringLiteral("RUMAH MAKAN")},
        {QStringLiteral("3"), QStringLiteral("HIBURAN")},      {QStringLiteral("4"), QStringLiteral("REKLAME")},
        {QStringLiteral("7"), QStringLiteral("PARKIR")},       {QStringLiteral("8"), QStringLiteral("AIR TANAH")},
        {QStringLiteral("9"), QStringLiteral("BURUNG WALET")}, {QStringLiteral("11"), QStringLiteral("BPHTB")},
        {QStringLiteral("23"), QStringLiteral("ASET")},
    };
    // The titles use the same codes as the return tables, so a kind has a title exactly when it
    // has a return table.
    return titles.value(ayt);
}

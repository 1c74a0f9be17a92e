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
    return tables.value(ayt);
}

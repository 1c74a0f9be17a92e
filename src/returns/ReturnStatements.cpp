#include "returns/ReturnStatements.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace returns {

QVariant KeyValue(const ReturnKey &key, KeyPart part)
{
    switch (part) {
    case KeyPart::Taxpayer:
        return key.nopok;
    case KeyPart::Year:
        return key.thp;
    case KeyPart::Month:
        return key.blp;
    case KeyPart::Day:
        return key.hrp;
    case KeyPart::Location:
        return key.ke.value_or(0);
    }
    return {};
}

namespace {

QString compared(const QString &column, KeyPart part, const QString &value)
{
    // A monthly return keeps no day, a return without location no location.
    if (part == KeyPart::Day || part == KeyPart::Location)
        return QStringLiteral("COALESCE(%1, 0) = %2").arg(column, value);
    return QStringLiteral("%1 = %2").arg(column, value);
}

} // namespace

QString KeyCondition(const ReturnTable &table, const ReturnKey &key, platform::db::BoundStatement &statement,
                     const QString &qualifier)
{
    QStringList conditions;
    for (KeyPart part : table.key)
        conditions << compared(qualifier + KeyColumn(part), part, statement.add(KeyValue(key, part)));
    return conditions.join(QStringLiteral(" AND "));
}

QString DependentCondition(const DependentRows &rows, const ReturnKey &key, platform::db::BoundStatement &statement)
{
    QStringList conditions;
    for (const auto &[column, part] : rows.key)
        conditions << compared(column, part, statement.add(KeyValue(key, part)));
    return conditions.join(QStringLiteral(" AND "));
}

QString PlaceholderCondition(const QString &q)
{
    return QStringLiteral("%1HRSPT = 1 AND %1HRESPT = 0 AND %1BLESPT = %1BLP AND COALESCE(%1RPOMZ, 0) = 0 AND "
                          "COALESCE(%1PAJAK, 0) = 0 AND ")
               .arg(q) +
           UnprocessedCondition(q);
}

QString UnprocessedCondition(const QString &q)
{
    return QStringLiteral("%1NOSKP IS NULL AND (%1NOSSP IS NULL OR %1NOSSP = '')").arg(q);
}

} // namespace returns

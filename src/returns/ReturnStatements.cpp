/*
 * Builds the SQL fragments that find return rows by their key, putting each key value into the
 * BoundStatement and only column names into the text. KeyValue reads one part of a ReturnKey, and
 * KeyOfRow fills a ReturnKey from a query row by the parts of the table's key. compared and
 * keyExpression both read day, location and kind (and month, where a table allows an empty month)
 * through COALESCE, so a NULL column matches 0 or the empty text. KeyCondition, DependentCondition
 * and SharedDependentCondition join one condition per part with AND, and KeySetCondition builds a
 * row-value IN (VALUES …) list. The placeholders that add returns belong to the statement they
 * came from, so the text must run in that same statement.
 */
#include "returns/ReturnStatements.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <stdexcept>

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
        // An absent location reads as 0, the same value the COALESCE(…, 0) comparisons give a NULL
        // column.
        return key.ke.value_or(0);
    case KeyPart::Kind:
        return key.kdre;
    }
    // Reached only by a KeyPart value outside the cases above; gives an invalid QVariant.
    return {};
}

const ReturnTable &TableOfKey(const ReturnKey &key)
{
    const ReturnTable *table = ReturnTableNamed(key.table);
    if (!table)
        throw std::invalid_argument("Bukan tabel SPT: " + key.table.toStdString());
    return *table;
}

ReturnKey KeyOfRow(const ReturnTable &table, const platform::db::Query &row)
{
    ReturnKey key;
    key.table = table.table;
    // Only the parts the table's key lists are read; every other field keeps the ReturnKey's
    // default.
    for (KeyPart part : table.key) {
        const QString column = KeyColumn(part);
        switch (part) {
        case KeyPart::Taxpayer:
            key.nopok = row.asInteger(column);
            break;
        case KeyPart::Year:
            key.thp = int(row.asInteger(column));
            break;
        case KeyPart::Month:
            key.blp = int(row.asInteger(column));
            break;
        case KeyPart::Day:
            key.hrp = int(row.asInteger(column));
            break;
        case KeyPart::Location:
            // A NULL location leaves `ke` empty, which KeyValue later turns into 0.
            if (!row.isNull(column))
                key.ke = int(row.asInteger(column));
            break;
        case KeyPart::Kind:
            // Trimmed, so spaces around the stored text do not make an otherwise equal kind
            // differ.
            key.kdre = row.asString(column).trimmed();
            break;
        }
    }
    return key;
}

namespace {

// The condition on one part of the key. A monthly return keeps no day, a
// return without location no location, a row of no kind no kind; a yearly
// row of a table whose month may be empty no month.
QString compared(const QString &column, KeyPart part, const QVariant &value, bool monthMayBeEmpty,
                 platform::db::BoundStatement &statement)
{
    switch (part) {
    case KeyPart::Kind: {
        // An empty text binds as NULL: the empty kind is written as it is.
        const QString kind = value.toString();
        // For example, an empty kind gives "COALESCE(col, '') = ''", which matches both NULL and
        // ''; kind "A" is compared against its bound placeholder instead.
        return QStringLiteral("COALESCE(%1, '') = %2")
            .arg(column, kind.isEmpty() ? QStringLiteral("''") : statement.add(kind));
    }
    case KeyPart::Day:
    case KeyPart::Location:
        // A day or location of 0 matches a NULL column as well as a stored 0.
        return QStringLiteral("COALESCE(%1, 0) = %2").arg(column, statement.add(value));
    case KeyPart::Month:
        if (monthMayBeEmpty)
            return QStringLiteral("COALESCE(%1, 0) = %2").arg(column, statement.add(value));
        // A month in a table without yearly rows falls through to plain equality.
        break;
    case KeyPart::Taxpayer:
    case KeyPart::Year:
        break;
    }
    // Taxpayer, year and a required month compare plainly, so a NULL column never matches here.
    return QStringLiteral("%1 = %2").arg(column, statement.add(value));
}

} // namespace

QString KeyCondition(const ReturnTable &table, const ReturnKey &key, platform::db::BoundStatement &statement,
                     const QString &qualifier)
{
    QStringList conditions;
    for (KeyPart part : table.key)
        conditions << compared(qualifier + KeyColumn(part), part, KeyValue(key, part), table.monthMayBeEmpty,
                               statement);
    // A table whose key lists no parts gives an empty condition.
    return conditions.join(QStringLiteral(" AND "));
}

namespace {

// The row's value of a key part as the key compares it: a missing day,
// location or kind (and a yearly row's month) as 0 or empty.
QString keyExpression(const ReturnTable &table, KeyPart part, const QString &qualifier)
{
    const QString column = qualifier + KeyColumn(part);
    switch (part) {
    case KeyPart::Day:
    case KeyPart::Location:
        return QStringLiteral("COALESCE(%1, 0)").arg(column);
    case KeyPart::Month:
        return table.monthMayBeEmpty ? QStringLiteral("COALESCE(%1, 0)").arg(column) : column;
    case KeyPart::Kind:
        return QStringLiteral("COALESCE(%1, '')").arg(column);
    default:
        return column;
    }
}

} // namespace

QString KeySetCondition(const ReturnTable &table, const QList<ReturnKey> &keys, platform::db::BoundStatement &st,
                        const QString &qualifier)
{
    QStringList columns;
    // The column expressions follow table.key in the same order as each value row below; the IN
    // comparison pairs them by position.
    for (KeyPart part : table.key)
        columns << keyExpression(table, part, qualifier);
    QStringList rows;
    for (const ReturnKey &key : keys) {
        QStringList values;
        for (KeyPart part : table.key) {
            const QVariant v = KeyValue(key, part);
            // An empty kind is bound as NULL: it compares as the empty text.
            if (part == KeyPart::Kind)
                values
                    << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(10)), '')").arg(st.add(v.isNull() ? QString() : v));
            else
                values << QStringLiteral("CAST(%1 AS INTEGER)").arg(st.add(v.isNull() ? QVariant(0) : v));
        }
        rows << QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // For example, a two-part key with two keys gives "(NOPOK, THP) IN (VALUES (CAST(p AS
    // INTEGER), CAST(p AS INTEGER)), (…))", with p being the bound placeholders.
    return QStringLiteral("(%1) IN (VALUES %2)")
        .arg(columns.join(QStringLiteral(", ")), rows.join(QStringLiteral(", ")));
}

QString DependentCondition(const DependentRows &rows, const ReturnKey &key, platform::db::BoundStatement &statement)
{
    QStringList conditions;
    // Each dependent table names its own column for a key part. The month is always compared
    // plainly here.
    for (const auto &[column, part] : rows.key)
        conditions << compared(column, part, KeyValue(key, part), false, statement);
    return conditions.join(QStringLiteral(" AND "));
}

QString SharedDependentCondition(const DependentRows &rows, const ReturnKey &key,
                                 platform::db::BoundStatement &statement)
{
    QStringList conditions;
    for (const auto &[column, part] : rows.key)
        conditions << compared(KeyColumn(part), part, KeyValue(key, part), false, statement);
    return conditions.join(QStringLiteral(" AND "));
}

QString PlaceholderCondition(const QString &q)
{
    // %1 repeats the qualifier on every column. The text ends in " AND " so that the unprocessed
    // condition completes it.
    return QStringLiteral("%1HRSPT = 1 AND %1HRESPT = 0 AND %1BLESPT = %1BLP AND COALESCE(%1RPOMZ, 0) = 0 AND "
                          "COALESCE(%1PAJAK, 0) = 0 AND ")
               .arg(q) +
           UnprocessedCondition(q);
}

QString UnprocessedCondition(const QString &q)
{
    // NOSSP counts as empty when it is NULL or ''; NOSKP only when it is NULL.
    return QStringLiteral("%1NOSKP IS NULL AND (%1NOSSP IS NULL OR %1NOSSP = '')").arg(q);
}

} // namespace returns

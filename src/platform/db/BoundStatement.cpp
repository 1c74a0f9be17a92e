/*
 * Gathers an SQL text and its named values and gives both to a Query; exists, scalar and exec each
 * make a fresh Query on the named connection, apply the statement to it and run it.
 */
#include "platform/db/BoundStatement.h"

#include "platform/db/Query.h"

namespace platform::db {

BoundStatement::BoundStatement(QString text, const QVariantList &positional) : sql(std::move(text))
{
    for (int i = 0; i < positional.size(); ++i)
        values.append({QStringLiteral("p%1").arg(i), positional[i]});
}

BoundStatement &BoundStatement::bind(const QString &name, const QVariant &value)
{
    values.append({name, value});
    return *this;
}

QString BoundStatement::add(const QVariant &value)
{
    // The name counts the values already bound, so after the positional :p0 and :p1 the next name
    // is :v2.
    const QString name = QStringLiteral(":v%1").arg(values.size());
    values.append({name, value});
    return name;
}

void BoundStatement::applyTo(Query &query) const
{
    query.setSql(sql);
    for (const auto &[name, value] : values)
        query.bind(name, value);
}

bool BoundStatement::exists(const QString &connection) const
{
    Query q(connection);
    applyTo(q);
    q.open();
    return !q.isEmpty();
}

QVariant BoundStatement::scalar(const QString &connection) const
{
    Query q(connection);
    applyTo(q);
    q.open();
    // The first column is looked up by name: the first entry of fieldNames.
    return q.isEmpty() ? QVariant() : q.value(q.fieldNames().value(0));
}

int BoundStatement::exec(const QString &connection) const
{
    Query q(connection);
    applyTo(q);
    return q.execSql();
}

} // namespace platform::db

#include "platform/db/BoundStatement.h"

#include "platform/db/Query.h"

namespace platform::db {

void BoundStatement::applyTo(Query &query) const
{
    query.setSql(sql);
    for (const auto &[name, value] : values)
        query.bind(name, value);
}

} // namespace platform::db

/*
 * Gives the server's date and time by opening the dialect's "now" statement on the connection.
 * While a moment is pinned, every call returns that moment instead and no query runs; unpin() lets
 * the server answer again.
 */
#include "ServerClock.h"

#include "Dialect.h"
#include "Query.h"

#include <optional>

namespace platform::db {

namespace {
std::optional<QDateTime> &pinned()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime ServerClock::now(Connection &connection)
{
    if (pinned())
        return *pinned();
    Query q(connection.name());
    connection.ensureConnected();
    q.setSql(Dialect::serverNowSql(connection.engine()));
    q.open();
    return q.asDateTime(QStringLiteral("SYSDATE"));
}

void ServerClock::pin(const QDateTime &moment) { pinned() = moment; }
void ServerClock::unpin() { pinned().reset(); }
bool ServerClock::isPinned() { return pinned().has_value(); }

} // namespace platform::db

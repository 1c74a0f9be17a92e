#pragma once

#include "Connection.h"

#include <QDateTime>

namespace platform::db {

// "Today" and "now" come from the database server. Tests pin the clock to a
// fixed moment so that deadlines and late charges are checked on known dates.
class ServerClock {
public:
    // The server's local date and time, to the second; throws DbError.
    static QDateTime now(Connection &connection);
    static void pin(const QDateTime &moment);
    static void unpin();
    static bool isPinned();
};

} // namespace platform::db

#pragma once

#include "Connection.h"

#include <QString>

namespace platform::db {

// The few places where the two engines need different SQL. Business SQL never
// asks which engine it runs on; it asks the dialect.
struct Dialect {
    // A one-row select of the server's local date and time, as column "SYSDATE".
    static QString serverNowSql(Engine engine);
    // A row limit appended to a select: " LIMIT n" on both engines today.
    static QString limit(Engine engine, int rows);
    // An expression casting digit text to an integer.
    static QString castToInteger(Engine engine, const QString &expression);
    // The suffix that locks the selected rows until the transaction ends.
    static QString forUpdate(Engine engine);
    // The statement that begins a transaction that writes. On the embedded
    // file it takes the write lock at once, so a second workstation's save
    // waits at its begin (the busy timeout) until the first one commits,
    // instead of reading first and failing when it comes to write.
    static QString beginWrite(Engine engine);
};

} // namespace platform::db

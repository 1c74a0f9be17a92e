#pragma once

#include "Connection.h"

#include <QString>

namespace platform::db {

// A step of an open transaction that can be undone on its own: begun on
// construction (SAVEPOINT), kept by release(), undone by rollback() or by the
// destructor. On PostgreSQL a statement that fails (a key refused because
// another workstation stored the row first) spoils the whole transaction
// until it ends; rolled back to a savepoint taken before it, the transaction
// goes on as if the statement had not run, so an operation that runs inside a
// larger save can look at what is stored and answer with a refusal.
//
//     Savepoint step(Connection::record());
//     try {
//         row.post();
//     } catch (const DbError &) {
//         step.rollback();            // the transaction is usable again
//         if (storedMeanwhile()) return refusal;
//         throw;
//     }
//     step.release();
//
// Only within a Transaction on the same connection (throws DbError otherwise).
class Savepoint {
public:
    explicit Savepoint(Connection &connection);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    void release();
    void rollback();

private:
    void run(const QString &statement);
    Connection &m_conn;
    QString m_name;
    bool m_done = false;
};

} // namespace platform::db

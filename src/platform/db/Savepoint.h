#pragma once

#include "Connection.h"

#include <QString>

#include <functional>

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

// A write that another workstation may have made first: the insert of a key
// it stored after this transaction looked (on the server no lock holds a row
// that is not there yet, so the insert waits for the other one and is refused
// by the table's key). The write runs inside a Savepoint; when it fails and
// `storedMeanwhile()` then finds the key stored, the write is undone on its
// own, the transaction goes on, and the answer is false. True when written;
// any other failure is thrown.
bool WriteUnlessStoredMeanwhile(Connection &connection, const std::function<void()> &write,
                                const std::function<bool()> &storedMeanwhile);

} // namespace platform::db

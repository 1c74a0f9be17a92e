#pragma once

#include "Connection.h"

namespace platform::db {

// A unit of work that writes, on one connection: begun on construction, rolled
// back by the destructor unless commit() was called. On the embedded file the
// begin takes the write lock, waiting while another workstation writes (the
// connection's busy timeout); a lock that outlasts the wait throws DbError
// before anything is written. A transaction opened while another is
// active on the same connection joins it: only the outermost one commits, and an
// inner one that ends without commit makes the outer commit fail.
class Transaction {
public:
    explicit Transaction(Connection &connection);
    explicit Transaction(const QString &connectionName);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isOuter() const { return m_outer; }

private:
    Connection &m_conn;
    bool m_outer = false;
    bool m_done = false;
};

} // namespace platform::db

#pragma once

#include "Connection.h"

namespace platform::db {

// A unit of work on one connection: begun on construction, rolled back by the
// destructor unless commit() was called. A transaction opened while another is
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

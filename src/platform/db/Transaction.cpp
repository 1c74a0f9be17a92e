/*
 * Begins, commits and rolls back a write transaction, counting nesting in the connection's depth.
 * Only the outermost object sends begin, commit and rollback to the database. An inner one that
 * ends without commit marks the connection rollback-only, and the outer commit then rolls back and
 * throws.
 */
#include "Transaction.h"

#include "DbError.h"
#include "Dialect.h"

#include <QSqlError>
#include <QSqlQuery>

namespace platform::db {

Transaction::Transaction(const QString &connectionName) : Transaction(Connection::byName(connectionName)) {}

Transaction::Transaction(Connection &connection) : m_conn(connection)
{
    m_conn.ensureConnected();
    if (m_conn.m_txDepth == 0) {
        // Nothing is written yet, so a begin on a lost server connection may
        // connect again and begin there.
        m_conn.retryIfLost([this] {
            QSqlQuery begin(m_conn.database());
            if (!begin.exec(Dialect::beginWrite(m_conn.engine())))
                throw m_conn.failure(begin.lastError());
        });
        m_outer = true;
        // Clears a rollback-only mark left over from an earlier transaction on this connection.
        m_conn.m_rollbackOnly = false;
    }
    ++m_conn.m_txDepth;
}

Transaction::~Transaction()
{
    if (!m_done)
        rollback();
}

void Transaction::commit()
{
    if (m_done)
        return;
    // An inner commit only leaves the nesting; the outer one commits.
    if (!m_outer) {
        m_done = true;
        --m_conn.m_txDepth;
        return;
    }
    if (m_conn.m_rollbackOnly) {
        rollback();
        throw DbError(QStringLiteral("Transaksi dibatalkan: sebagian pekerjaan gagal."));
    }
    m_conn.ensureConnected(); // a lost session has nothing left to commit
    QSqlDatabase db = m_conn.database();
    // Marked done and unnested before the commit, so a failed commit is rolled back here and the
    // destructor does not roll back a second time.
    m_done = true;
    --m_conn.m_txDepth;
    if (!db.commit()) {
        const DbError failure = m_conn.failure(db.lastError());
        db.rollback();
        throw failure;
    }
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    --m_conn.m_txDepth;
    if (!m_outer) {
        m_conn.m_rollbackOnly = true;
        return;
    }
    m_conn.m_rollbackOnly = false;
    // A lost connection has no transaction left to roll back.
    if (m_conn.isConnected())
        m_conn.database().rollback();
}

} // namespace platform::db

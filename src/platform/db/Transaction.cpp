#include "Transaction.h"

#include "DbError.h"

#include <QSqlError>

namespace platform::db {

Transaction::Transaction(const QString &connectionName) : Transaction(Connection::byName(connectionName)) {}

Transaction::Transaction(Connection &connection) : m_conn(connection)
{
    m_conn.ensureConnected();
    if (m_conn.m_txDepth == 0) {
        QSqlDatabase db = m_conn.database();
        if (!db.transaction())
            throw DbError(db.lastError().text());
        m_outer = true;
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
    if (!m_outer) {
        m_done = true;
        --m_conn.m_txDepth;
        return;
    }
    if (m_conn.m_rollbackOnly) {
        rollback();
        throw DbError(QStringLiteral("Transaksi dibatalkan: sebagian pekerjaan gagal."));
    }
    QSqlDatabase db = m_conn.database();
    m_done = true;
    --m_conn.m_txDepth;
    if (!db.commit()) {
        const QString message = db.lastError().text();
        db.rollback();
        throw DbError(message);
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
    if (m_conn.isConnected())
        m_conn.database().rollback();
}

} // namespace platform::db

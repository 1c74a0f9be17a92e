/*
 * Wraps the SAVEPOINT, RELEASE SAVEPOINT and ROLLBACK TO SAVEPOINT statements on a connection's
 * open transaction. Each savepoint is named from a counter shared by every Savepoint in the
 * program, and one that was neither released nor rolled back is undone by its destructor.
 * WriteUnlessStoredMeanwhile runs a write under such a savepoint and answers false instead of
 * throwing when a check finds the row already stored.
 */
#include "Savepoint.h"

#include "DbError.h"

#include <QSqlQuery>

namespace platform::db {

namespace {
// Raised before each use, so every savepoint taken gets a name no other has had, and nested ones
// never share a name.
int nextNumber = 0;
}

Savepoint::Savepoint(Connection &connection)
    : m_conn(connection), m_name(QStringLiteral("tavelka_step%1").arg(++nextNumber))
{
    if (m_conn.transactionDepth() == 0)
        throw DbError(QStringLiteral("Savepoint di luar transaksi."));
    run(QStringLiteral("SAVEPOINT ") + m_name);
}

Savepoint::~Savepoint()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (const DbError &) {
        // The transaction around it fails or rolls back on its own.
    }
}

void Savepoint::release()
{
    if (m_done)
        return;
    m_done = true;
    run(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

void Savepoint::rollback()
{
    if (m_done)
        return;
    m_done = true;
    run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    // ROLLBACK TO keeps the savepoint in place; the release after it drops it, so none are left
    // over.
    run(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

bool WriteUnlessStoredMeanwhile(Connection &connection, const std::function<void()> &write,
                                const std::function<bool()> &storedMeanwhile)
{
    Savepoint step(connection);
    try {
        write();
    } catch (const DbError &) {
        // Undone before storedMeanwhile() runs, so the check's own query runs on a usable
        // transaction.
        step.rollback();
        if (storedMeanwhile())
            return false;
        throw;
    }
    step.release();
    return true;
}

void Savepoint::run(const QString &statement)
{
    QSqlQuery q(m_conn.database());
    if (!q.exec(statement))
        throw m_conn.failure(q.lastError(), statement);
}

} // namespace platform::db

#include "RowStream.h"

#include "DbError.h"

#include <QSqlError>

namespace platform::db {

namespace {
const QString Cursor = QStringLiteral("tavelka_rows");

QString nextConnectionName()
{
    static quint64 counter = 0;
    return QStringLiteral("rowstream_%1").arg(++counter);
}
} // namespace

RowStream::RowStream(const ConnectionParams &params, const QString &sql,
                     const QVector<QPair<QString, QVariant>> &bindings)
    : m_params(params), m_name(nextConnectionName()), m_sql(sql)
{
    QSqlDatabase db = openDatabase(m_name, params);
    m_open = true;
    try {
        m_query = QSqlQuery(db);
        m_query.setForwardOnly(true);
        // The server's NUMERIC values arrive as their decimal text, as every dataset reads them.
        m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (params.engine() == Engine::Postgres) {
            // The server would compile a long statement to machine code
            // before its first row; a stream wants its first rows first. (A
            // server without that compiler refuses the setting: no matter.)
            m_query.exec(QStringLiteral("SET jit = off"));
        }
        m_cursor = params.engine() == Engine::Postgres && bindings.isEmpty();
        if (m_cursor) {
            // A cursor is planned for its first rows (an index in the order
            // asked for rather than a sort of every row); it lives in a
            // transaction, which ends with the stream.
            if (!db.transaction())
                throw describeFailure(m_params, db.lastError(), sql);
            if (!m_query.exec(QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR %2").arg(Cursor, sql)))
                throw describeFailure(m_params, m_query.lastError(), sql);
            fetch(0);
        } else {
            if (!m_query.prepare(sql))
                throw describeFailure(m_params, m_query.lastError(), sql);
            for (const auto &[name, value] : bindings)
                m_query.bindValue(name, value);
            if (!m_query.exec())
                throw describeFailure(m_params, m_query.lastError(), sql);
        }
        m_record = m_query.record();
    } catch (...) {
        end();
        throw;
    }
}

RowStream::~RowStream() { end(); }

void RowStream::fetch(int rows)
{
    // FETCH FORWARD 0 re-reads the current row: before the first there is
    // none, and the answer still names the columns.
    if (!m_query.exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(rows).arg(Cursor)))
        throw describeFailure(m_params, m_query.lastError(), m_sql);
}

bool RowStream::read(int limit, const std::function<void(const QSqlQuery &)> &row)
{
    if (!m_open)
        return false;
    try {
        if (m_cursor)
            fetch(limit);
        int n = 0;
        while (n < limit && m_query.next()) {
            row(m_query);
            ++n;
        }
        if (m_query.lastError().isValid())
            throw describeFailure(m_params, m_query.lastError(), m_sql);
        if (n == limit)
            return true;
    } catch (...) {
        end();
        throw;
    }
    end();
    return false;
}

void RowStream::end()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_cursor) {
        // Closing the transaction closes the cursor.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        m_query.finish();
        if (db.isOpen())
            db.rollback();
    }
    m_query.finish();
    m_query = QSqlQuery();
    closeDatabase(m_name);
}

} // namespace platform::db

#pragma once

#include "Connection.h"

#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace platform::db {

// The rows of one select, read a batch at a time on a connection of its own
// (a dataset's streamed reading, Query::openStreamed). The statement holds
// its own view of the database while it runs: the program's connections
// never wait on it and never see the database as it was when it began. On
// the embedded file the statement is stepped as rows are asked for; on the
// server a statement without values runs as a cursor, which the server plans
// for its first rows, and one with values is read as the server sends it.
// The connection is closed at the last row, or when the stream is dropped.
class RowStream {
public:
    // Runs the statement; throws DbError (describeFailure).
    RowStream(const ConnectionParams &params, const QString &sql, const QVector<QPair<QString, QVariant>> &bindings);
    ~RowStream();
    RowStream(const RowStream &) = delete;
    RowStream &operator=(const RowStream &) = delete;

    // The columns of the rows.
    QSqlRecord record() const { return m_record; }
    // Calls `row` for each of up to `limit` further rows, positioned on it.
    // False once the last row has been read (the connection is closed then).
    // Throws DbError.
    bool read(int limit, const std::function<void(const QSqlQuery &)> &row);

private:
    void fetch(int rows);
    void end();

    ConnectionParams m_params;
    QString m_name, m_sql;
    QSqlQuery m_query;
    QSqlRecord m_record;
    bool m_cursor = false;
    bool m_open = false;
};

} // namespace platform::db

#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QSqlQuery;

namespace bench {

class BulkInsert;

// One row of a table being filled: a value for each column of its writer,
// NULL where none was set. Values are whole numbers (qint64), texts, or
// amounts as Money::toVariant gives them.
class Row {
public:
    Row(const BulkInsert *table, int columns) : m_table(table), m_values(columns) {}
    // Throws std::logic_error for a column the writer does not write. A
    // column named by a literal, or by a literal prefix and suffix ("TH",
    // "SPT"), is looked up once.
    void set(const char *column, const QVariant &value);
    void set(const char *prefix, const char *suffix, const QVariant &value);
    // NULL for a column the writer does not write.
    QVariant get(const char *column) const;
    const QVector<QVariant> &values() const { return m_values; }

private:
    const BulkInsert *m_table;
    QVector<QVariant> m_values;
};

// Fills one table in bulk on conn_record, every value bound, the caller
// holding the transaction. On the server, rows are gathered as one JSON text
// of a few thousand rows, bound as the single value of an INSERT ... SELECT
// that the server unpacks itself (json_populate_recordset): a round trip per
// few thousand rows, not per row. The embedded engine has no round trips: its
// rows go through a prepared INSERT of a few rows at a time (its driver finds
// each value's place by a walk over all the statement's places, so a long
// statement costs more than it saves, and so does unpacking JSON there).
class BulkInsert {
public:
    BulkInsert(const QString &table, const QStringList &columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert &) = delete;
    BulkInsert &operator=(const BulkInsert &) = delete;

    Row newRow() const { return Row(this, int(m_columns.size())); }
    void add(const Row &row);
    // Writes the rows gathered so far. Throws DbError.
    void flush();
    qint64 written() const { return m_written; }
    const QString &table() const { return m_table; }
    // The place of a column in the rows; for a column it does not write -1,
    // or std::logic_error when the column is `required`.
    int column(const char *prefix, const char *suffix = nullptr, bool required = true) const;

private:
    void flushJson();
    void flushRows();
    void execRows(QSqlQuery &q, qsizetype first, int count);
    QString rowsSql(int rows) const;

    QString m_table;
    QStringList m_columns;
    QHash<QString, int> m_index;
    mutable QHash<QPair<const void *, const void *>, int> m_literals;
    bool m_server = false;
    QString m_sql;
    // The server: the rows gathered, as a JSON array of objects keyed by column.
    QByteArray m_batch;
    int m_pending = 0;
    // The embedded engine: the rows gathered, and the statement of a full batch.
    QVector<QVector<QVariant>> m_rows;
    int m_rowsPerStatement = 1;
    std::unique_ptr<QSqlQuery> m_statement;
    qint64 m_written = 0;
};

} // namespace bench

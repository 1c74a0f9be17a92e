/*
 * Implements the two datasets. QueryDataset reads a program query through a guarded pointer, so it
 * reports closed and empty once the query is gone. It can read one row without moving the query.
 * TableDataset serves rows held in vectors, with its own current row.
 */
#include "Dataset.h"

#include "platform/db/Query.h"

namespace platform::report {

QueryDataset::QueryDataset(platform::db::Query *query) : m_query(query) {}

bool QueryDataset::isOpen() const { return m_query && m_query->isOpen(); }
int QueryDataset::rowCount() const { return isOpen() ? m_query->recordCount() : 0; }
int QueryDataset::fieldIndex(const QString &field) const
{
    return isOpen() && m_query->hasField(field) ? m_query->fieldIndex(field) : -1;
}
QVariant QueryDataset::value(int field) const
{
    const int row = currentRow();
    if (row < 0 || row >= rowCount())
        return {};
    return m_query->valueAt(row, field);
}
int QueryDataset::currentRow() const
{
    if (!isOpen())
        return -1;
    // A row chosen by readRow comes before the query's own position.
    return m_read >= 0 ? m_read : m_query->recNo();
}
void QueryDataset::moveTo(int row)
{
    // Moving clears a read row, so the current row follows the query again.
    m_read = -1;
    if (isOpen() && row >= 0 && row < m_query->recordCount())
        m_query->moveTo(row);
}
// A row outside the query, or -1, goes back to reading the query's current row.
void QueryDataset::readRow(int row) { m_read = isOpen() && row >= 0 && row < m_query->recordCount() ? row : -1; }

TableDataset::TableDataset(const QStringList &fields, const QVector<QVector<QVariant>> &rows) : m_rows(rows)
{
    setFields(fields);
}

void TableDataset::setFields(const QStringList &fields)
{
    m_fields = fields;
    m_index.clear();
    // Keys are lowercased for lookup without regard to case; of two names differing only in case,
    // the later index wins.
    for (int i = 0; i < fields.size(); ++i)
        m_index.insert(fields[i].toLower(), i);
}

QVariant TableDataset::value(int field) const
{
    // A row shorter than the field list gives an empty value for the fields it lacks.
    if (m_current < 0 || m_current >= m_rows.size() || field < 0 || field >= m_rows[m_current].size())
        return {};
    return m_rows[m_current][field];
}

} // namespace platform::report

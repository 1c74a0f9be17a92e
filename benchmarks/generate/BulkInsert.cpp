/*
 * Buffers table rows and writes them in batched INSERTs over the record connection, choosing one
 * of two paths when constructed. Callers get a Row from newRow and fill it by column name through
 * column(), which caches each name pair by pointer, then hand it to add. On the server, add
 * appends the row as an object to a JSON array, and flushJson binds the whole array as one
 * parameter of json_populate_recordset. On the embedded engine, add keeps the values, and
 * flushRows runs a prepared multi-row VALUES statement, with a shorter statement for the
 * remainder. The destructor does not flush, so rows still buffered when a writer is destroyed are
 * not written.
 */
#include "generate/BulkInsert.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

using platform::db::Connection;

namespace bench {

namespace {

// Upper bound on objects in one server JSON text; the 2000th pending row triggers the send from
// add.
constexpr int JsonRowsPerStatement = 2000;
// Cap on placeholders in one embedded statement, divided by the column count to get rows per
// statement: with 34 columns, 250 / 34 = 7 rows, which is 238 placeholders.
constexpr int EmbeddedValuesPerStatement = 250;

void appendText(QByteArray &out, const QString &text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    out += '"';
}

// A null QVariant becomes JSON null; the four integer types become bare numbers through
// toLongLong. Every other type is sent as a quoted string, and the server's record conversion
// turns it into the column's type.
void appendValue(QByteArray &out, const QVariant &v)
{
    if (v.isNull()) {
        out += "null";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
        out += QByteArray::number(v.toLongLong());
        break;
    default:
        // Texts, and amounts with a fraction as their exact decimal text.
        appendText(out, v.toString());
    }
}

} // namespace

// The place comes from the owning writer, which throws for a column it does not write; setting a
// column again replaces the earlier value.
void Row::set(const char *column, const QVariant &value) { m_values[m_table->column(column)] = value; }

void Row::set(const char *prefix, const char *suffix, const QVariant &value)
{
    m_values[m_table->column(prefix, suffix)] = value;
}

// Passes required=false, so a column outside the writer yields an empty QVariant instead of an
// exception.
QVariant Row::get(const char *column) const
{
    const int at = m_table->column(column, nullptr, false);
    return at < 0 ? QVariant() : m_values[at];
}

// m_index maps each column name to its place in every row; with a duplicate name the later place
// wins, because QHash::insert replaces.
BulkInsert::BulkInsert(const QString &table, const QStringList &columns) : m_table(table), m_columns(columns)
{
    for (int i = 0; i < columns.size(); ++i)
        m_index.insert(columns[i], i);
    // The engine is read once; it decides both how add buffers and which flush path runs.
    m_server = Connection::record().engine() == platform::db::Engine::Postgres;
    // The server casts each value to its column's type.
    m_sql = QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM json_populate_recordset(NULL::\"%1\", "
                           "CAST(? AS json))")
                .arg(table, columns.join(QLatin1Char(',')));
    // Rows per embedded statement are never below one, even when a table has more than 250
    // columns.
    m_rowsPerStatement = qMax(1, EmbeddedValuesPerStatement / int(columns.size()));
}

BulkInsert::~BulkInsert() = default;

// For columns A,B and 3 rows this gives INSERT INTO "t" (A,B) VALUES (?,?),(?,?),(?,?), so the
// placeholder count is rows times columns.
QString BulkInsert::rowsSql(int rows) const
{
    const QString one =
        QLatin1Char('(') + QStringList(m_columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES ").arg(m_table, m_columns.join(QLatin1Char(','))) +
           QStringList(rows, one).join(QLatin1Char(','));
}

// The first lookup is by pointer pair, so a literal passed again skips building the name. The
// second is by the joined text in m_index, and a hit is cached under the pointers. The pointers
// must keep naming the same text for the writer's life, as string literals do. A miss is not
// cached, so an absent optional column is looked up by name every time.
int BulkInsert::column(const char *prefix, const char *suffix, bool required) const
{
    const QPair<const void *, const void *> key(prefix, suffix);
    if (const auto it = m_literals.constFind(key); it != m_literals.constEnd())
        return *it;
    const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(suffix ? suffix : "");
    const auto found = m_index.constFind(name);
    if (found == m_index.constEnd() && !required)
        return -1;
    if (found == m_index.constEnd())
        throw std::logic_error("no column " + name.toStdString() + " in " + m_table.toStdString());
    m_literals.insert(key, *found);
    return *found;
}

void BulkInsert::add(const Row &row)
{
    if (!m_server) {
        m_rows.append(row.values());
        // Rows are held for 64 statements' worth, for example 64 × 7 = 448 rows, and then written
        // in one flush.
        if (m_rows.size() >= 64 * m_rowsPerStatement)
            flushRows();
        return;
    }
    // The first pending row opens the array and later rows are separated by commas; flushJson
    // closes it.
    m_batch += m_pending == 0 ? '[' : ',';
    m_batch += '{';
    const QVector<QVariant> &values = row.values();
    bool first = true;
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].isNull())
            continue; // a missing key is NULL
        if (!first)
            m_batch += ',';
        first = false;
        appendText(m_batch, m_columns[i].toLower()); // the server's names of unquoted columns
        m_batch += ':';
        appendValue(m_batch, values[i]);
    }
    m_batch += '}';
    if (++m_pending >= JsonRowsPerStatement)
        flushJson();
}

void BulkInsert::flush()
{
    if (m_server)
        flushJson();
    else
        flushRows();
}

// Binds count rows starting at index first, one position after another, so q must have exactly
// count times the column count placeholders.
void BulkInsert::execRows(QSqlQuery &q, qsizetype first, int count)
{
    int position = 0;
    for (int r = 0; r < count; ++r)
        for (const QVariant &v : m_rows[first + r])
            q.bindValue(position++, v);
    if (!q.exec())
        throw Connection::record().failure(q.lastError(), m_table);
}

void BulkInsert::flushRows()
{
    Connection &conn = Connection::record();
    // The full-batch statement is prepared on the first flush and reused by every later flush.
    if (!m_statement) {
        m_statement = std::make_unique<QSqlQuery>(conn.database());
        if (!m_statement->prepare(rowsSql(m_rowsPerStatement)))
            throw conn.failure(m_statement->lastError(), m_table);
    }
    qsizetype done = 0;
    for (; done + m_rowsPerStatement <= m_rows.size(); done += m_rowsPerStatement)
        execRows(*m_statement, done, m_rowsPerStatement);
    // The leftover, shorter than a batch, gets its own statement prepared on each flush. For
    // example, 450 rows at 7 per statement run 64 full statements and then one statement of 2
    // rows.
    if (done < m_rows.size()) {
        QSqlQuery rest(conn.database());
        if (!rest.prepare(rowsSql(int(m_rows.size() - done))))
            throw conn.failure(rest.lastError(), m_table);
        execRows(rest, done, int(m_rows.size() - done));
    }
    m_written += m_rows.size();
    m_rows.clear();
}

void BulkInsert::flushJson()
{
    // With nothing pending, nothing is sent and the array is not closed, so flushing twice in a
    // row is harmless.
    if (m_pending == 0)
        return;
    m_batch += ']';
    Connection &conn = Connection::record();
    QSqlQuery q(conn.database());
    if (!q.prepare(m_sql))
        throw conn.failure(q.lastError(), m_sql);
    q.bindValue(0, QString::fromUtf8(m_batch));
    if (!q.exec())
        throw conn.failure(q.lastError(), m_sql);
    // m_pending, not the byte length, counts the rows written; clearing both lets the next add
    // open a new array.
    m_written += m_pending;
    m_pending = 0;
    m_batch.clear();
}

} // namespace bench

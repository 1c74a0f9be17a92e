/*
 * Query runs one SQL statement with named bindings on a named connection and keeps its result rows
 * in a RowStore, with a current-row cursor and begin and end flags. open() reads every row at
 * once. openStreamed() reads the first rows, then keeps pulling batches from a RowStream on
 * zero-delay timers, and any call that needs a later row loads up to it first. Changes are staged
 * in m_editing by edit, append and setValue, and post() writes them as an INSERT or an UPDATE of
 * the assigned columns only. Moving the cursor posts a pending change first.
 */
#include "Query.h"

#include "DbError.h"
#include "RowStream.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThreadPool>
#include <QTime>
#include <QTimer>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::db {

Query::Query(const QString &connectionName, QObject *parent) : QObject(parent), m_connectionName(connectionName) {}

Query::~Query() = default;

// Changing the connection closes the dataset first, so rows read from one database never stay
// under another's name.
void Query::setConnectionName(const QString &name)
{
    close();
    m_connectionName = name;
}

Connection &Query::connection() const { return Connection::byName(m_connectionName); }

// The old bindings are dropped with the old statement, so every bind() call has to come after
// setSql().
void Query::setSql(const QString &sql)
{
    close();
    m_sql = sql;
    m_bindings.clear();
}

// Turns a value into what the drivers bind on both engines. An empty text or byte array becomes
// NULL, and so does an invalid date or time. Dates and times become text in the "yyyy-MM-dd
// HH:mm:ss" style, and the small integer types widen to qint64. setValue and locate pass their
// values through here too, so an empty text is both stored and searched as NULL.
QVariant Query::toBindable(const QVariant &value)
{
    // A NULL read back (a server driver types it: a NULL integer) stays NULL.
    if (value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty() ? QVariant() : value;
    case QMetaType::QByteArray:
        return value.toByteArray().isEmpty() ? QVariant() : value;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant(qint64(value.toLongLong()));
    default:
        return value;
    }
}

// Typed values are taken as they are, and a date starts at midnight. Text is tried against each
// format on only its first characters, so anything after the seconds (a fraction, a zone) is cut
// off by the first format. Text that none of the formats reads is left to ISO parsing, and NULL
// gives an invalid QDateTime.
QDateTime Query::toDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QString f = QString::fromLatin1(format);
        const QDateTime dt = QDateTime::fromString(text.left(f.size()), f);
        if (dt.isValid())
            return dt;
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

void Query::bind(const QString &name, const QVariant &value)
{
    // A name given with or without its leading colon binds the same placeholder. Binding a name
    // again replaces its value rather than adding a second one.
    const QString key = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    const QVariant v = toBindable(value);
    for (auto &binding : m_bindings) {
        if (binding.first == key) {
            binding.second = v;
            return;
        }
    }
    m_bindings.append({key, v});
}

namespace {
QSqlQuery preparedOnce(Connection &conn, const QString &sql, const QVector<QPair<QString, QVariant>> &bindings)
{
    conn.ensureConnected();
    QSqlQuery q(conn.database());
    // Forward only: the rows are read once, in order, into the store.
    q.setForwardOnly(true);
    // The server's NUMERIC values arrive as their decimal text (see numericValue).
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (bindings.isEmpty()) {
        // Statements without values (DDL among them, which cannot be prepared on the server).
        if (!q.exec(sql))
            throw conn.failure(q.lastError(), sql);
        return q;
    }
    // With values, the statement is prepared and each placeholder is bound by name. Any failure is
    // thrown as what conn.failure makes of the driver error and the SQL.
    if (!q.prepare(sql))
        throw conn.failure(q.lastError(), sql);
    for (const auto &[name, value] : bindings)
        q.bindValue(name, value);
    if (!q.exec())
        throw conn.failure(q.lastError(), sql);
    return q;
}

// A NUMERIC value that the server driver gave as its decimal text, held
// exactly: a whole number as an integer, anything else as its shortest
// decimal text ("1500000.75"). No binary floating point stands between the
// server's digits and what the program reads or writes back.
QVariant numericValue(const QString &text)
{
    // Read by hand: a month of returns holds tens of thousands of amounts.
    const qsizetype n = text.size();
    // For example, "-1500000.750" takes the sign, the digits, then the fraction, and its trailing
    // zeros are cut to "-1500000.75", which is not whole and comes back as text. "12.00" is cut
    // back to its point and reads as the integer 12. Any other shape ("1e5", "12.", ".5", a
    // non-ASCII digit) comes back as the text unchanged.
    qsizetype i = (n > 0 && text[0] == QLatin1Char('-')) ? 1 : 0;
    const qsizetype digitsFrom = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i == digitsFrom)
        return text;
    qsizetype end = i; // the digits worth keeping end here
    if (i < n) {
        if (text[i] != QLatin1Char('.') || i + 1 == n)
            return text;
        const qsizetype point = i++;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        if (i < n)
            return text;
        end = n;
        while (end > point + 1 && text[end - 1] == QLatin1Char('0'))
            --end;
        if (end == point + 1)
            end = point;
    }
    const QStringView exact = QStringView(text).left(end);
    bool whole = false;
    // An integer past qint64's range fails toLongLong and stays as its digit text.
    const qint64 number = exact.toLongLong(&whole);
    if (whole)
        return QVariant(number == 0 ? qint64(0) : number);
    return QVariant(exact.toString());
}

// A server that restarted since the last statement: connect again and run it
// once more (never inside a transaction).
QSqlQuery prepared(Connection &conn, const QString &sql, const QVector<QPair<QString, QVariant>> &bindings)
{
    return conn.retryIfLost([&] { return preparedOnce(conn, sql, bindings); });
}
} // namespace

void Query::setFields(const QSqlRecord &rec)
{
    m_fields.clear();
    m_index.clear();
    // A column the driver types as Double is marked here, so that readRow turns its decimal text
    // into numericValue's exact form.
    m_numeric = QVector<bool>(rec.count());
    for (int i = 0; i < rec.count(); ++i) {
        m_numeric[i] = rec.field(i).metaType().id() == QMetaType::Double;
        m_fields << rec.fieldName(i);
        // Of two columns with one name, the first answers to it (a computed
        // column selected before "table".* stands in for the stored one).
        if (!m_index.contains(rec.fieldName(i).toLower()))
            m_index.insert(rec.fieldName(i).toLower(), i);
    }
}

void Query::readRow(const QSqlQuery &q, QVector<QVariant> &row) const
{
    row.resize(m_fields.size());
    for (int i = 0; i < row.size(); ++i) {
        row[i] = q.value(i);
        if (m_numeric[i] && !row[i].isNull() && row[i].typeId() == QMetaType::QString)
            row[i] = numericValue(row[i].toString());
    }
}

void Query::loadFrom(QSqlQuery &q)
{
    m_rows.clear();
    setFields(q.record());
    QVector<QVariant> row;
    while (q.next()) {
        readRow(q, row);
        m_rows.append(row);
    }
}

void Query::open()
{
    close();
    if (m_sql.trimmed().isEmpty())
        throw DbError(QStringLiteral("Query tidak berisi perintah SQL."));
    QSqlQuery q = prepared(connection(), m_sql, m_bindings);
    // The statement has already run by now. One that gives no result set is reported as an error;
    // execSql() is the call for such statements.
    if (!q.isSelect())
        throw DbError(QStringLiteral("Perintah tidak menghasilkan baris data."), m_sql);
    loadFrom(q);
    becomeOpen();
}

// The cursor starts on the first row, or at -1 with eof set when there are no rows; opened is
// emitted before currentRowChanged.
void Query::becomeOpen()
{
    m_state = State::Browse;
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    emit opened();
    emit currentRowChanged(m_current);
}

void Query::openStreamed(int firstRows)
{
    close();
    if (m_sql.trimmed().isEmpty())
        throw DbError(QStringLiteral("Query tidak berisi perintah SQL."));
    Connection &conn = connection();
    conn.ensureConnected();
    // Inside a transaction, the rows are read in full by open() through the connection's own
    // session. Otherwise a RowStream built from the connection's parameters feeds them.
    if (conn.transactionDepth() > 0) {
        open();
        return;
    }
    m_stream = std::make_unique<RowStream>(conn.params(), m_sql, m_bindings);
    setFields(m_stream->record());
    m_rows.clear();
    try {
        // At least one row is read before the dataset opens. On failure, nothing half-read stays
        // in the fields or rows.
        loadMore(qMax(firstRows, 1));
    } catch (...) {
        m_rows.clear();
        m_fields.clear();
        m_index.clear();
        throw;
    }
    becomeOpen();
    // If the stream is not yet exhausted, the rest is read in slices from the event loop.
    if (m_stream)
        QTimer::singleShot(0, this, &Query::loadInBackground);
}

// Pulls rows from the stream into the store's staging area: rows < 0 means read to the end, and
// budgetMs > 0 stops after about that many milliseconds. For example, loadMore(-1, 20) reads 256
// rows a read until 20 ms have passed, loadMore(-1) reads 4096 a read to the end, and
// loadMore(300) asks for up to 300 in one read.
void Query::loadMore(int rows, int budgetMs)
{
    if (!m_stream)
        return;
    // The rows read are staged in the store and become part of it at once, announced.
    QVector<QVariant> row;
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    // A batch at a time, each at most the rows asked for or about the time given.
    const int batch = budgetMs > 0 ? 256 : (rows < 0 ? 4096 : rows);
    while (more && (rows < 0 || m_rows.staged() < rows)) {
        const int ask = rows < 0 ? batch : qMin(batch, rows - m_rows.staged());
        try {
            more = m_stream->read(ask, [&](const QSqlQuery &q) {
                readRow(q, row);
                m_rows.stage(row);
            });
        } catch (...) {
            // A failed read ends the stream and throws away the rows staged in this call; rows
            // already shown stay.
            m_stream.reset();
            m_rows.dropStaged();
            throw;
        }
        if (budgetMs > 0 && clock.elapsed() >= budgetMs)
            break;
    }
    // The stream is dropped once it reports no more rows, which ends background loading and every
    // loadUpTo loop.
    if (!more)
        m_stream.reset();
    if (m_state == State::Inactive) {
        // The first rows, before the dataset is open: nothing to announce.
        m_rows.showStaged();
        return;
    }
    // Views are told the range before and after the staged rows join the store, numbered on from
    // the rows already shown. With 1000 rows shown and 256 staged, that range is rows 1000 to
    // 1255.
    if (m_rows.staged() > 0) {
        const int first = m_rows.size();
        const int last = first + m_rows.staged() - 1;
        emit rowsAboutToBeLoaded(first, last);
        m_rows.showStaged();
        emit rowsLoaded(first, last);
    }
    if (!m_stream)
        emit loadingEnded();
}

// Each slice reads for about 20 ms, then schedules the next one through the event loop, so input
// is handled between slices. A failure closes the dataset before the error passes on.
void Query::loadInBackground()
{
    if (!m_stream)
        return;
    try {
        // About a frame's time, then the program answers input again.
        loadMore(-1, 20);
    } catch (...) {
        close();
        throw;
    }
    if (m_stream)
        QTimer::singleShot(0, this, &Query::loadInBackground);
}

void Query::loadAll()
{
    if (!m_stream)
        return;
    try {
        loadMore(-1);
    } catch (...) {
        close();
        throw;
    }
}

// This is const so that readers such as valueAt can reach rows not yet streamed; it loads at least
// 256 rows a round. With 300 rows shown, asking for row 1000 loads 701 more.
void Query::loadUpTo(int row) const
{
    auto *self = const_cast<Query *>(this);
    while (self->m_stream && row >= m_rows.size()) {
        try {
            self->loadMore(qMax(row + 1 - int(m_rows.size()), 256));
        } catch (...) {
            self->close();
            throw;
        }
    }
}

int Query::recordCount() const
{
    // The count is only known once the stream is exhausted, so counting reads every row.
    const_cast<Query *>(this)->loadAll();
    return int(m_rows.size());
}

void Query::close()
{
    // The stream is dropped even on an inactive dataset, which stops a pending background slice at
    // its first check.
    m_stream.reset();
    if (m_state == State::Inactive)
        return;
    m_state = State::Inactive;
    m_fields.clear();
    m_index.clear();
    if (m_rows.size() > 20000) {
        // A long list takes a while to free (every receipt of an office: most
        // of a second): another thread frees it while the program goes on.
        // Nothing reaches those rows any more.
        auto *rows = new RowStore(std::move(m_rows));
        QThreadPool::globalInstance()->start([rows] {
            delete rows;
#if defined(__GLIBC__)
            // The C library keeps freed memory for the program's next
            // allocations; what a list this long held goes back to the system.
            malloc_trim(0);
#endif
        });
    }
    // m_rows is cleared after the move as well, so it is empty in either case.
    m_rows.clear();
    m_editing.clear();
    m_editOriginal.clear();
    m_current = -1;
    m_eof = m_bof = true;
    emit closed();
}

void Query::refresh()
{
    // The statement and its bindings are kept, and the cursor returns to the same position by
    // number, not to the same row. If rows before it were added or removed, it lands on another
    // row.
    const int keep = m_current;
    open();
    if (keep >= 0 && keep < m_rows.size())
        setCurrent(keep);
}

// For statements without result rows: the dataset is closed, and the number of rows the statement
// changed is returned as the driver counts it.
int Query::execSql()
{
    close();
    QSqlQuery q = prepared(connection(), m_sql, m_bindings);
    return q.numRowsAffected();
}

void Query::requireOpen(const char *what) const
{
    if (m_state == State::Inactive)
        throw DbError(QStringLiteral("Dataset belum dibuka (%1).").arg(QString::fromLatin1(what)), m_sql);
}

void Query::setCurrent(int row)
{
    // A pending insert or change is written before the cursor moves, even when it stays on the
    // same row. If post() throws, the cursor does not move.
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

void Query::first()
{
    requireOpen("first");
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
}

void Query::last()
{
    requireOpen("last");
    loadAll();
    m_eof = true;
    m_bof = m_rows.isEmpty();
    setCurrent(int(m_rows.size()) - 1);
}

void Query::next()
{
    requireOpen("next");
    m_bof = false;
    loadUpTo(m_current + 1);
    // At the last row, next() leaves the cursor where it is and sets eof. A streamed dataset loads
    // the next row first, so eof is only set at the true end.
    if (m_current + 1 >= m_rows.size()) {
        m_eof = true;
        return;
    }
    setCurrent(m_current + 1);
}

void Query::prior()
{
    requireOpen("prior");
    m_eof = false;
    // At the first row, prior() only sets bof.
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    setCurrent(m_current - 1);
}

void Query::moveTo(int row)
{
    requireOpen("moveTo");
    loadUpTo(row);
    // A row outside the loaded range is ignored, and the cursor and flags stay as they were.
    if (row < 0 || row >= m_rows.size())
        return;
    m_bof = m_eof = false;
    setCurrent(row);
}

namespace {
// Two NULLs are equal, and a NULL equals nothing else. When either side is not text and both read
// as numbers, they compare as numbers: the text "5" equals the integer 5 and the double 5.0.
// Otherwise they compare as text, so "05" and "5" differ.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    const bool numericA = a.typeId() != QMetaType::QString, numericB = b.typeId() != QMetaType::QString;
    if ((numericA || numericB) && okA && okB)
        return da == db;
    return a.toString() == b.toString();
}
} // namespace

bool Query::locate(const QString &field, const QVariant &value)
{
    return locate(QStringList{field}, QVariantList{value});
}

// Loads every row, then searches from the first. Fields and values pair by position, and a missing
// value counts as NULL. The row under edit is matched on its edited values, and an unknown field
// name throws.
bool Query::locate(const QStringList &fields, const QVariantList &values)
{
    requireOpen("locate");
    loadAll();
    QVector<int> columns;
    QVariantList wanted;
    for (const QString &f : fields) {
        columns << fieldIndex(f);
        wanted << toBindable(values.value(wanted.size()));
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        bool match = true;
        for (int i = 0; i < columns.size() && match; ++i)
            match =
                sameValue(editing() && r == m_current ? cell(r, columns[i]) : m_rows.peek(r, columns[i]), wanted[i]);
        if (match) {
            m_bof = m_eof = false;
            setCurrent(r);
            return true;
        }
    }
    return false;
}

int Query::fieldIndex(const QString &field) const
{
    // Names match without regard to case; an unknown name throws rather than giving -1.
    const auto it = m_index.constFind(field.toLower());
    if (it == m_index.constEnd())
        throw DbError(QStringLiteral("Field '%1' tidak ditemukan.").arg(field), m_sql);
    return it.value();
}

QVariant Query::value(const QString &field) const
{
    requireOpen("value");
    const int column = fieldIndex(field);
    // The field must exist even when there is no current row, which gives NULL.
    if (m_current < 0)
        return {};
    return cell(m_current, column);
}

QVariant Query::cell(int row, int column) const
{
    // Edited values of the current row are seen before they are posted.
    if (editing() && row == m_current)
        return m_editing.value(column);
    return m_rows.value(row, column);
}

QVariant Query::valueAt(int row, const QString &field) const { return valueAt(row, fieldIndex(field)); }

QVariant Query::valueAt(int row, int column) const
{
    loadUpTo(row);
    // Rows or columns out of range give NULL instead of throwing.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return {};
    return cell(row, column);
}

bool Query::isNull(const QString &field) const { return value(field).isNull(); }

QString displayText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    // A double with no fraction is shown as an integer: 12.0 gives "12", while 12.5 stays "12.5".
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return v.toString();
}

QString Query::asString(const QString &field) const { return displayText(value(field)); }

qint64 Query::asInteger(const QString &field) const
{
    const QVariant v = value(field);
    // Text is read as a number and cut toward zero, so "12.9" gives 12; text that is no number
    // gives 0.
    if (v.typeId() == QMetaType::QString)
        return qint64(v.toString().toDouble());
    return v.toLongLong();
}

double Query::asDouble(const QString &field) const { return value(field).toDouble(); }

Money Query::asMoney(const QString &field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return Money();
    // NULL gives an empty Money; a value Money cannot read throws with the field's name and its
    // text.
    if (const auto amount = Money::fromVariant(v))
        return *amount;
    throw DbError(QStringLiteral("Nilai field '%1' bukan jumlah uang: %2").arg(field, displayText(v)), m_sql);
}

QDateTime Query::asDateTime(const QString &field) const { return toDateTime(value(field)); }

void Query::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    m_updateTable = table;
    m_keyFields = keyFields;
}

// Without a table set by setUpdateTable, the first name after a FROM in the statement is taken,
// quoted or not: FROM "items" i gives items. With no FROM the name is empty, which post() refuses.
QString Query::updateTable() const
{
    if (!m_updateTable.isEmpty())
        return m_updateTable;
    static const QRegularExpression from(QStringLiteral(R"re(\bfrom\s+("([^"]+)"|([A-Za-z_][A-Za-z0-9_]*)))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(m_sql);
    if (!match.hasMatch())
        return {};
    return match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
}

QString Query::quoted(const QString &identifier) const
{
    QString id = identifier;
    // Each inner quote is doubled, so any name stays one identifier with its case kept: a"b
    // becomes "a""b".
    return QLatin1Char('"') + id.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Without key fields, every column read becomes part of the condition. A NULL becomes IS NULL,
// since = against NULL never matches. The other values bind as :k<column>, kept apart from the
// :v<column> values of an UPDATE's SET. With id in column 0 and a NULL kode as key, the result is
// "id" = :k0 AND "kode" IS NULL.
QStringList Query::rowConditions(const QVector<QVariant> &row, QVector<QPair<QString, QVariant>> &bindings) const
{
    // The row is found by its key fields, or by every value it had when read.
    QVector<int> keyColumns;
    if (m_keyFields.isEmpty()) {
        for (int i = 0; i < m_fields.size(); ++i)
            keyColumns << i;
    } else {
        for (const QString &k : m_keyFields)
            keyColumns << fieldIndex(k);
    }
    QStringList conditions;
    for (int i : keyColumns) {
        if (row[i].isNull()) {
            conditions << quoted(m_fields[i]) + QStringLiteral(" IS NULL");
        } else {
            const QString p = QStringLiteral(":k%1").arg(i);
            conditions << quoted(m_fields[i]) + QStringLiteral(" = ") + p;
            bindings.append({p, toBindable(row[i])});
        }
    }
    return conditions;
}

void Query::append()
{
    requireOpen("append");
    // All rows are loaded first, so the new empty row goes at the true end; a pending change is
    // posted before it is added.
    loadAll();
    if (m_state == State::Insert || m_state == State::Edit)
        post();
    m_editing = QVector<QVariant>(m_fields.size());
    m_rows.append(m_editing);
    m_assigned = QVector<bool>(m_fields.size(), false);
    m_state = State::Insert;
    m_current = int(m_rows.size()) - 1;
    m_bof = m_eof = false;
    emit currentRowChanged(m_current);
}

void Query::edit()
{
    requireOpen("edit");
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_current < 0)
        throw DbError(QStringLiteral("Tidak ada baris untuk diubah."), m_sql);
    m_editOriginal = m_rows.row(m_current);
    m_editing = m_editOriginal;
    // Nothing is marked as assigned yet, so post() writes only the columns set after this.
    m_assigned = QVector<bool>(m_fields.size(), false);
    m_state = State::Edit;
}

void Query::setValue(const QString &field, const QVariant &value)
{
    requireOpen("setValue");
    // setValue on a browsed row starts an edit of it; on an inactive dataset, requireOpen throws
    // first.
    if (m_state == State::Browse)
        edit();
    const int column = fieldIndex(field);
    m_editing[column] = toBindable(value);
    m_assigned[column] = true;
}

void Query::post()
{
    if (m_state != State::Insert && m_state != State::Edit)
        return;
    const QString table = updateTable();
    if (table.isEmpty())
        throw DbError(QStringLiteral("Tabel tujuan tidak diketahui."), m_sql);
    const QVector<QVariant> &row = m_editing;
    QVector<QPair<QString, QVariant>> bindings;
    QString sql;
    if (m_state == State::Insert) {
        QStringList columns, params;
        for (int i = 0; i < m_fields.size(); ++i) {
            // Only the assigned columns are inserted, so the table's defaults fill the rest; a new
            // row with nothing set is refused.
            if (!m_assigned[i])
                continue;
            const QString p = QStringLiteral(":v%1").arg(i);
            columns << quoted(m_fields[i]);
            params << p;
            bindings.append({p, row[i]});
        }
        if (columns.isEmpty())
            throw DbError(QStringLiteral("Baris baru belum berisi data."), m_sql);
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table), columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    } else {
        QStringList sets, conditions;
        for (int i = 0; i < m_fields.size(); ++i) {
            if (!m_assigned[i])
                continue;
            const QString p = QStringLiteral(":v%1").arg(i);
            sets << quoted(m_fields[i]) + QStringLiteral(" = ") + p;
            bindings.append({p, row[i]});
        }
        // An edit with nothing set ends without running any SQL.
        if (sets.isEmpty()) {
            m_state = State::Browse;
            m_editing.clear();
            return;
        }
        // The row is looked up by the values it had when the edit began, so a change made
        // elsewhere since then makes the UPDATE match nothing.
        conditions = rowConditions(m_editOriginal, bindings);
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(quoted(table), sets.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
    }
    QSqlQuery q = prepared(connection(), sql, bindings);
    // An UPDATE must hit exactly one row. Otherwise the error is thrown, and the dataset stays in
    // Edit with its edits; the row count of an insert is not checked.
    if (m_state == State::Edit && q.numRowsAffected() != 1) {
        throw DbError(
            q.numRowsAffected() == 0
                ? QStringLiteral("Data tidak ditemukan lagi: baris ini telah diubah atau dihapus di tempat lain.")
                : QStringLiteral("Perubahan mengenai lebih dari satu baris dan dibatalkan."),
            sql);
    }
    // The store takes the edited row only after the write has succeeded.
    m_rows.set(m_current, m_editing);
    m_state = State::Browse;
    m_editing.clear();
    m_editOriginal.clear();
    emit posted();
}

void Query::cancel()
{
    if (m_state == State::Insert) {
        // Cancelling an insert removes the appended row, and the cursor goes to the new last row.
        m_rows.remove(m_current);
        m_editing.clear();
        m_state = State::Browse;
        m_current = m_rows.isEmpty() ? -1 : int(m_rows.size()) - 1;
        emit currentRowChanged(m_current);
    } else if (m_state == State::Edit) {
        // The store still holds the row as it was read.
        m_editing.clear();
        m_editOriginal.clear();
        m_state = State::Browse;
    }
}

void Query::deleteRow()
{
    requireOpen("deleteRow");
    // An unposted new row is only cancelled. An edit is dropped, and the row is then deleted as it
    // was read. The DELETE must remove exactly one row; otherwise it throws and the store keeps
    // the row.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_current < 0)
        return;
    const QString table = updateTable();
    QVector<QPair<QString, QVariant>> bindings;
    const QStringList conditions = rowConditions(m_rows.row(m_current), bindings);
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), conditions.join(QStringLiteral(" AND ")));
    QSqlQuery q = prepared(connection(), sql, bindings);
    if (q.numRowsAffected() != 1)
        throw DbError(QStringLiteral("Data tidak ditemukan lagi: baris ini telah diubah atau dihapus di tempat lain."),
                      sql);
    m_rows.remove(m_current);
    // Deleting the last row moves the cursor back one, to -1 when no rows are left.
    if (m_current >= m_rows.size())
        m_current = int(m_rows.size()) - 1;
    m_eof = m_rows.isEmpty();
    emit currentRowChanged(m_current);
}

} // namespace platform::db

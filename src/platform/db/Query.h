#pragma once

#include "Connection.h"
#include "RowStore.h"
#include "rules/Money.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class QSqlQuery;
class QSqlRecord;

namespace platform::db {

class RowStream;

// The dataset of the windows: SQL text with bound values, opened into memory,
// a current row, fields read by name (without regard to case), and rows
// appended or edited and then posted. An empty text is stored as NULL.
//
//   Query q;                                     // on conn_record
//   q.setSql("select * from \"wpr\" where NOPOK = :nopok");
//   q.bind("nopok", 123);
//   q.open();
//   if (!q.isEmpty()) name = q.asString("BNAMA");
//
// Amounts are read and bound exactly on both engines: asMoney("RPSET"),
// bind("rp", amount), setValue("RPSET", amount).
//
// Append/edit/post write to the table named after the first FROM of the SQL
// (or to setUpdateTable's); an edit finds its row by the key fields given there,
// or else by every original value of the row, and fails when no row matched.
class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };

    explicit Query(const QString &connectionName = QString::fromLatin1(Connection::Record), QObject *parent = nullptr);
    explicit Query(QObject *parent) : Query(QString::fromLatin1(Connection::Record), parent) {}
    ~Query() override;

    void setConnectionName(const QString &name);
    QString connectionName() const { return m_connectionName; }
    Connection &connection() const;

    // Setting the text closes the dataset and forgets the bound values.
    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }
    // Binds :name (given with or without the colon). Empty text binds NULL;
    // dates and times bind as ISO text so both engines store the same.
    void bind(const QString &name, const QVariant &value);
    // Binds an amount exactly: an integer when whole, its decimal text otherwise.
    void bind(const QString &name, const Money &amount) { bind(name, amount.toVariant()); }
    void clearBindings() { m_bindings.clear(); }

    void open();
    // Opens with the first `firstRows` rows read and reads the rest a batch at
    // a time while the program waits for input, so that a window shows the
    // first rows of a long list at once (RowStream: the rows come from a
    // connection of their own, as the one statement saw the database).
    // Whatever needs every row reads the rest first: recordCount(), last(),
    // locate(), next() and moveTo() past the rows read, append(), and so a
    // print. Inside a transaction of the dataset's connection it opens as
    // open() does, so that it sees what the transaction wrote. A reading
    // that fails closes the dataset (no part of a list stands for the whole)
    // and throws DbError.
    void openStreamed(int firstRows = 500);
    // Whether rows are still to be read (loadedCount() tells how many are).
    bool isLoading() const { return m_stream != nullptr; }
    // The rows read so far: every row unless isLoading().
    int loadedCount() const { return int(m_rows.size()); }
    // Reads the rows still to be read.
    void loadAll();
    void close();
    // Opens again with the same text and values, keeping the current row when it still exists.
    void refresh();
    // Runs a statement that returns no rows; the number of rows it changed.
    int execSql();

    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Inactive; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // Every row: the rows of a streamed dataset are read first.
    int recordCount() const;
    int recNo() const { return m_current; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Makes the first row whose field equals the value current (texts compared exactly).
    bool locate(const QString &field, const QVariant &value);
    bool locate(const QStringList &fields, const QVariantList &values);

    const QStringList &fieldNames() const { return m_fields; }
    bool hasField(const QString &field) const { return m_index.contains(field.toLower()); }
    int fieldIndex(const QString &field) const;
    QVariant value(const QString &field) const;
    QVariant valueAt(int row, const QString &field) const;
    QVariant valueAt(int row, int column) const;
    bool isNull(const QString &field) const;
    QString asString(const QString &field) const;
    qint64 asInteger(const QString &field) const;
    double asDouble(const QString &field) const;
    // The field as an exact amount; NULL reads as zero (isNull tells them
    // apart). A value that is no amount throws DbError.
    Money asMoney(const QString &field) const;
    QDateTime asDateTime(const QString &field) const;

    void setUpdateTable(const QString &table, const QStringList &keyFields = {});
    QString updateTable() const;
    void append();
    void edit();
    void setValue(const QString &field, const QVariant &value);
    void setValue(const QString &field, const Money &amount) { setValue(field, amount.toVariant()); }
    void post();
    void cancel();
    // Deletes the current row from the table and the dataset.
    void deleteRow();

    // Converts a value as it is bound: empty text to NULL, dates to ISO text.
    static QVariant toBindable(const QVariant &value);
    // Reads a date/time column value of either engine.
    static QDateTime toDateTime(const QVariant &value);

signals:
    void opened();
    void closed();
    // Rows first to last of a streamed dataset are read and about to be
    // added at the end, and have been added.
    void rowsAboutToBeLoaded(int first, int last);
    void rowsLoaded(int first, int last);
    // A streamed dataset has read its last row.
    void loadingEnded();
    void currentRowChanged(int row);
    void posted();

private:
    void requireOpen(const char *what) const;
    void setCurrent(int row);
    QString quoted(const QString &identifier) const;
    void loadFrom(QSqlQuery &q);
    // The rows read: the first current, opened() and currentRowChanged emitted.
    void becomeOpen();
    void setFields(const QSqlRecord &record);
    void readRow(const QSqlQuery &q, QVector<QVariant> &row) const;
    // A value as the dataset shows it: the row being edited or appended as it stands.
    QVariant cell(int row, int column) const;
    bool editing() const { return m_state == State::Insert || m_state == State::Edit; }
    // Reads up to `rows` further rows of the stream (all when negative), or
    // for about `budgetMs` when given; ends the stream at its last row.
    void loadMore(int rows, int budgetMs = 0);
    // Reads until `row` is read or no row is left.
    void loadUpTo(int row) const;
    void loadInBackground();
    QStringList rowConditions(const QVector<QVariant> &row, QVector<QPair<QString, QVariant>> &bindings) const;

    QString m_connectionName;
    QString m_sql;
    QVector<QPair<QString, QVariant>> m_bindings;
    QStringList m_fields;
    QHash<QString, int> m_index;
    RowStore m_rows;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QString m_updateTable;
    QStringList m_keyFields;
    // The current row while it is edited or appended (the store keeps it as
    // it was read until it is posted), and as it was read.
    QVector<QVariant> m_editing;
    QVector<QVariant> m_editOriginal;
    QVector<bool> m_assigned;
    QVector<bool> m_numeric;
    std::unique_ptr<RowStream> m_stream;
};

// A stored value as the clerk reads it: NULL as empty, a whole number held as
// a floating value (a NUMERIC column read back) without a fraction, anything
// else as its text.
QString displayText(const QVariant &value);

} // namespace platform::db

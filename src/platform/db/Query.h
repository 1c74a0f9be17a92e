#pragma once

#include "Connection.h"
#include "rules/Money.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::db {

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
    void close();
    // Opens again with the same text and values, keeping the current row when it still exists.
    void refresh();
    // Runs a statement that returns no rows; the number of rows it changed.
    int execSql();

    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Inactive; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recordCount() const { return int(m_rows.size()); }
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
    void currentRowChanged(int row);
    void posted();

private:
    void requireOpen(const char *what) const;
    void setCurrent(int row);
    QString quoted(const QString &identifier) const;
    void loadFrom(class QSqlQuery &q);
    QStringList rowConditions(const QVector<QVariant> &row, QVector<QPair<QString, QVariant>> &bindings) const;

    QString m_connectionName;
    QString m_sql;
    QVector<QPair<QString, QVariant>> m_bindings;
    QStringList m_fields;
    QHash<QString, int> m_index;
    QVector<QVector<QVariant>> m_rows;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QString m_updateTable;
    QStringList m_keyFields;
    QVector<QVariant> m_editOriginal;
    QVector<bool> m_assigned;
};

// A stored value as the clerk reads it: NULL as empty, a whole number held as
// a floating value (a NUMERIC column read back) without a fraction, anything
// else as its text.
QString displayText(const QVariant &value);

} // namespace platform::db

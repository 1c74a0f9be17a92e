#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class QSqlDatabase;
class QSqlQuery;

namespace bench {

// The bare SQL of an operation: its statements sent straight through the
// driver on a plain connection of their own (opened with the settings of the
// program folder), without the program's datasets, windows or transactions
// around them; every row and every column of a select is read and kept
// until the next statement.
class BareSql {
public:
    // Opens the connection to the database the folder's conf.ini names.
    explicit BareSql(const QString &folder);
    ~BareSql();
    BareSql(const BareSql &) = delete;
    BareSql &operator=(const BareSql &) = delete;

    // Runs the statement with its values bound by position (?) and reads what
    // it returns; the number of rows read. Throws Failed.
    int run(const QString &sql, const QVariantList &values = {}) const;
    // The same with named values (":v0").
    int runNamed(const QString &sql, const QVector<QPair<QString, QVariant>> &values) const;
    void begin() const;
    void commit() const;
    // The insert of a row given as its columns and values.
    void insert(const QString &table, const QVector<QPair<QString, QVariant>> &row) const;
    // The audit row of an operation, stamped with the server's time in the insert itself.
    void audit(const QString &kind) const;
    // The statement of the server's time (on the embedded engine its clock).
    QString serverNowSql() const;
    bool onServer() const;
    QSqlDatabase database() const;
    // The connection settings the folder names (for a bare connect).
    const QString &folder() const { return m_folder; }

    // Opens a connection of the given Qt name as the driver alone does it,
    // then closes it (a bare connect): the file or the server session and the
    // engine's session settings.
    static void connectOnce(const QString &folder, const QString &qtName);

private:
    int read(QSqlQuery &q, bool ok, const QString &sql) const;

    QString m_folder;
    QString m_name;
    mutable QVector<QVector<QVariant>> m_rows;
};

} // namespace bench

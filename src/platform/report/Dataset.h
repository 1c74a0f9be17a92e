#pragma once

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace platform::db {
class Query;
}

namespace platform::report {

// The rows a template reads under a dataset name. Fields are found without
// regard to case. The master band moves the current row before it prints a
// row; the other datasets are read at their current row.
class Dataset {
public:
    virtual ~Dataset() = default;
    virtual bool isOpen() const = 0;
    virtual int rowCount() const = 0;
    virtual int fieldIndex(const QString &field) const = 0; // -1 when there is none
    virtual QVariant value(int field) const = 0;            // at the current row
    virtual int currentRow() const = 0;
    virtual void moveTo(int row) = 0;
    // Reads `row` from now on without making it current where others follow
    // the current row; -1 reads the current row again. A dataset that nothing
    // follows moves to the row.
    virtual void readRow(int row)
    {
        if (row >= 0)
            moveTo(row);
    }
};

// A dataset of the program (the report queries of the main window). Moving
// makes the row the query's current row, so that whatever follows it (the
// amount in words of the current document) is refreshed before the row
// prints. Reading a row (readRow) leaves the query where it is: a grid that
// shows the query does not follow every row of a print that needs no such
// refresh.
class QueryDataset : public Dataset {
public:
    explicit QueryDataset(platform::db::Query *query);
    bool isOpen() const override;
    int rowCount() const override;
    int fieldIndex(const QString &field) const override;
    QVariant value(int field) const override;
    int currentRow() const override;
    void moveTo(int row) override;
    void readRow(int row) override;

private:
    QPointer<platform::db::Query> m_query;
    int m_read = -1; // the row read instead of the query's current one
};

// Rows held in memory.
class TableDataset : public Dataset {
public:
    TableDataset() = default;
    TableDataset(const QStringList &fields, const QVector<QVector<QVariant>> &rows = {});
    void setFields(const QStringList &fields);
    void appendRow(const QVector<QVariant> &row) { m_rows.append(row); }
    bool isOpen() const override { return true; }
    int rowCount() const override { return int(m_rows.size()); }
    int fieldIndex(const QString &field) const override { return m_index.value(field.toLower(), -1); }
    QVariant value(int field) const override;
    int currentRow() const override { return m_current; }
    void moveTo(int row) override { m_current = row; }

private:
    QStringList m_fields;
    QHash<QString, int> m_index;
    QVector<QVector<QVariant>> m_rows;
    int m_current = 0;
};

// The value of a field at the current row of the dataset it was made for.
using FieldReader = std::function<QVariant()>;
// A field that a dataset does not hold but that is made from fields it does
// hold: given the dataset, the reader of the field, or an empty function when
// the dataset lacks what the field is made from.
using DerivedField = std::function<FieldReader(const Dataset &)>;

// The datasets of one print, by the names the templates use (without regard to case).
class DataContext {
public:
    void add(const QString &name, Dataset *dataset) { m_sets.insert(name.toLower(), dataset); }
    Dataset *find(const QString &name) const { return m_sets.value(name.toLower()); }
    // A field that every dataset offers when it holds what the field is made
    // from; a column of the dataset's own of that name comes first.
    void derive(const QString &field, const DerivedField &make) { m_derived.insert(field.toLower(), make); }
    FieldReader derived(const QString &field, const Dataset &dataset) const
    {
        const auto make = m_derived.constFind(field.toLower());
        return make == m_derived.constEnd() ? FieldReader() : (*make)(dataset);
    }
    // "Today" of the [Date] and [Time] expressions (the workstation's clock unless set).
    void setNow(const QDateTime &now) { m_now = now; }
    QDateTime now() const { return m_now.isValid() ? m_now : QDateTime::currentDateTime(); }

private:
    QHash<QString, Dataset *> m_sets;
    QHash<QString, DerivedField> m_derived;
    QDateTime m_now;
};

} // namespace platform::report

#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace platform::db {

// The rows of a dataset, packed: each row's values are written one after the
// other into large shared blocks (a tag for the value's type, integers as
// variable-length numbers, texts as UTF-8, dates as day numbers, doubles as
// their 8 bytes, a NULL with its type), one position a row. A value is read
// back exactly as it was given: type, value and NULL-with-type alike. Rows
// are decoded when read; the rows decoded last are kept, so that reading a
// row's values one by one, or the same column of a few hundred rows, decodes
// each row once.
//
// The rows of a list of every receipt of an office take about a tenth of what
// they take as a QVariant a value.
class RowStore {
public:
    RowStore();
    RowStore(RowStore &&other) noexcept;
    RowStore &operator=(RowStore &&other) noexcept;
    RowStore(const RowStore &) = delete;
    RowStore &operator=(const RowStore &) = delete;
    ~RowStore();

    int size() const { return m_shown; }
    bool isEmpty() const { return m_shown == 0; }
    void clear();

    // The row's values; a row outside the store reads as no values.
    const QVector<QVariant> &row(int row) const;
    QVariant value(int row, int column) const;
    // One value, read without decoding the row's others (a search through every row).
    QVariant peek(int row, int column) const;

    // Adds a row at the end.
    void append(const QVector<QVariant> &values);
    // Replaces a row's values.
    void set(int row, const QVector<QVariant> &values);
    void remove(int row);

    // Rows read but not yet part of the store (size() does not count them)
    // until showStaged(), or forgotten by dropStaged().
    void stage(const QVector<QVariant> &values);
    int staged() const { return int(m_at.size()) - m_shown; }
    void showStaged() { m_shown = int(m_at.size()); }
    void dropStaged();

    // The bytes the packed rows take (blocks, positions and values kept whole).
    qint64 bytes() const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        quint32 used = 0;
        quint32 capacity = 0;
    };
    struct Decoded {
        int row = -1;
        QVector<QVariant> values;
    };

    quint64 place(const QVector<QVariant> &values);
    void encode(const QVariant &v);
    const Decoded &decoded(int row) const;
    void forgetDecoded() const;

    std::vector<Block> m_blocks;
    // The position of each row: its block in the upper 32 bits, its offset in the lower.
    std::vector<quint64> m_at;
    int m_shown = 0;
    // Values of a type without a packed form, kept whole.
    QVector<QVariant> m_whole;
    QByteArray m_scratch;
    mutable std::unique_ptr<Decoded[]> m_decoded;
};

} // namespace platform::db

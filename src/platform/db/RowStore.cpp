/*
 * Packs each row's values into large byte blocks and decodes them only when read. `place()`
 * encodes a row into `m_scratch` and copies it to the end of the last block, and `m_at` records
 * where each row starts. `m_at` entries past `m_shown` are staged rows, hidden until
 * `showStaged()`. A value with no packed form goes into `m_whole`, and the row stores only its
 * index there. Reads go through a table of 256 decoded rows, chosen by row number modulo 256.
 */
#include "RowStore.h"

#include "Packing.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>
#include <utility>

namespace platform::db {

namespace {

// A new block holds this many bytes (a row longer than it gets a block of its own).
constexpr quint32 BlockBytes = 1u << 20;
// Rows kept decoded, by their number modulo this (enough for the rows a grid fits its columns to).
constexpr int DecodedRows = 256;

// What a packed value is.
enum Tag : quint8 {
    Invalid,   // QVariant()
    Null,      // a NULL of a type: the type's id follows
    LongLong,  // zigzag number
    Int,       // zigzag number
    UInt,      // number
    ULongLong, // number
    False,
    True,
    Double,      // 8 bytes
    Text,        // length, UTF-8
    NullText,    // a QString that isNull(), in a variant that is not NULL
    Utf16Text,   // length, UTF-16 code units (a text that is no valid UTF-16 would not survive UTF-8)
    Bytes,       // length, bytes
    NullBytes,   // a QByteArray that isNull(), in a variant that is not NULL
    Date,        // zigzag day number (the null date too)
    LocalMoment, // zigzag day number, milliseconds of the day
    UtcMoment,   // zigzag day number, milliseconds of the day
    Time,        // milliseconds of the day
    Whole,       // number of a value kept whole
};

// Maps signed to unsigned so that small negatives stay small as variable-length numbers: 0→0,
// -1→1, 1→2, -2→3.
quint64 zigzag(qint64 v) { return (quint64(v) << 1) ^ quint64(v >> 63); }
// Inverse of zigzag: 3 gives (3>>1)=1 XOR -(3&1)=-1, which is -2.
qint64 unzigzag(quint64 v) { return qint64(v >> 1) ^ -qint64(v & 1); }

// Reads the day number and then the milliseconds, in the order encode writes them.
QVariant moment(PackReader &in, Qt::TimeSpec spec)
{
    const QDate date = QDate::fromJulianDay(unzigzag(in.number()));
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(in.number()));
    return QVariant(QDateTime(date, time, spec));
}

// Reads one tag byte and then that tag's payload, leaving the reader at the next value. A Whole
// index outside `whole` reads as an invalid QVariant, as does an unknown tag.
QVariant decodeValue(PackReader &in, const QVector<QVariant> &whole)
{
    switch (in.byte()) {
    case Invalid:
        return {};
    case Null:
        // A QVariant built from a QMetaType holds a null of that type, so a NULL read back keeps
        // the type it was stored with.
        return QVariant(QMetaType(int(in.number())));
    case LongLong:
        return QVariant(qlonglong(unzigzag(in.number())));
    case Int:
        return QVariant(int(unzigzag(in.number())));
    case UInt:
        return QVariant(uint(in.number()));
    case ULongLong:
        return QVariant(qulonglong(in.number()));
    case False:
        return QVariant(false);
    case True:
        return QVariant(true);
    case Double:
        return QVariant(in.real());
    case Text:
        return QVariant(in.text(false)); // an empty text stays an empty text, not a null one
    case NullText:
        return QVariant(QString());
    case Utf16Text:
        return QVariant(in.text(true));
    case Bytes: {
        const qsizetype size = qsizetype(in.number());
        const char *bytes = in.take(size);
        // An empty byte array is built from "" so that it is not null, which keeps it apart from
        // NullBytes.
        return size == 0 ? QVariant(QByteArray("")) : QVariant(QByteArray(bytes, size));
    }
    case NullBytes:
        return QVariant(QByteArray());
    case Date:
        return QVariant(QDate::fromJulianDay(unzigzag(in.number())));
    case LocalMoment:
        return moment(in, Qt::LocalTime);
    case UtcMoment:
        return moment(in, Qt::UTC);
    case Time:
        return QVariant(QTime::fromMSecsSinceStartOfDay(int(in.number())));
    case Whole:
        return whole.value(qsizetype(in.number()));
    }
    return {};
}

// Must consume exactly the bytes decodeValue would read for the same tag, because peek skips
// earlier columns this way before decoding one.
void skipValue(PackReader &in)
{
    switch (in.byte()) {
    case Null:
    case LongLong:
    case Int:
    case UInt:
    case ULongLong:
    case Date:
    case Time:
    case Whole:
        in.number();
        return;
    case Double:
        in.skip(sizeof(double));
        return;
    case Text:
    case Bytes:
        in.skipText(false);
        return;
    case Utf16Text:
        in.skipText(true);
        return;
    case LocalMoment:
    case UtcMoment:
        in.number();
        in.number();
        return;
    // Invalid, False, True, NullText and NullBytes carry nothing after their tag.
    default: // the tags that are the whole value
        return;
    }
}

} // namespace

RowStore::RowStore() = default;
// Everything but `m_scratch` moves; `m_shown` is swapped out for 0 and `clear()` then leaves the
// source an empty, usable store.
RowStore::RowStore(RowStore &&other) noexcept
    : m_blocks(std::move(other.m_blocks)), m_at(std::move(other.m_at)), m_shown(std::exchange(other.m_shown, 0)),
      m_whole(std::move(other.m_whole)), m_decoded(std::move(other.m_decoded))
{
    other.clear();
}

RowStore &RowStore::operator=(RowStore &&other) noexcept
{
    if (this != &other) {
        m_blocks = std::move(other.m_blocks);
        m_at = std::move(other.m_at);
        m_shown = std::exchange(other.m_shown, 0);
        m_whole = std::move(other.m_whole);
        m_decoded = std::move(other.m_decoded);
        other.clear();
    }
    return *this;
}
RowStore::~RowStore() = default;

void RowStore::clear()
{
    m_blocks.clear();
    m_at.clear();
    m_shown = 0;
    m_whole.clear();
    m_scratch.clear();
    m_decoded.reset();
}

// Appends one tagged value to `m_scratch`. The order of checks matters: invalid first, then a NULL
// of any type with its type id, then the value by type.
void RowStore::encode(const QVariant &v)
{
    PackWriter out(m_scratch);
    if (!v.isValid()) {
        out.byte(Invalid);
        return;
    }
    const int type = v.typeId();
    if (v.isNull()) {
        out.byte(Null);
        out.number(quint64(type));
        return;
    }
    switch (type) {
    case QMetaType::LongLong:
        out.byte(LongLong);
        out.number(zigzag(v.toLongLong()));
        return;
    case QMetaType::Int:
        out.byte(Int);
        out.number(zigzag(v.toInt()));
        return;
    case QMetaType::UInt:
        out.byte(UInt);
        out.number(v.toUInt());
        return;
    case QMetaType::ULongLong:
        out.byte(ULongLong);
        out.number(v.toULongLong());
        return;
    case QMetaType::Bool:
        out.byte(v.toBool() ? True : False);
        return;
    case QMetaType::Double: {
        out.byte(Double);
        out.real(v.toDouble()); // the driver's value as it was given, to the bit
        return;
    }
    case QMetaType::QString: {
        const QString &s = *static_cast<const QString *>(v.constData());
        if (s.isNull()) {
            out.byte(NullText);
        } else {
            out.byte(keptAsUtf16(s) ? Utf16Text : Text);
            out.text(s);
        }
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray &b = *static_cast<const QByteArray *>(v.constData());
        if (b.isNull()) {
            out.byte(NullBytes);
        } else {
            out.byte(Bytes);
            out.bytes(b.constData(), b.size());
        }
        return;
    }
    case QMetaType::QDate:
        out.byte(Date);
        out.number(zigzag(v.toDate().toJulianDay()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        const Qt::TimeSpec spec = dt.timeSpec();
        // A date-time that is invalid or has an offset or zone spec falls through to Whole, so it
        // comes back exactly as given.
        if (dt.isValid() && (spec == Qt::LocalTime || spec == Qt::UTC)) {
            out.byte(spec == Qt::UTC ? UtcMoment : LocalMoment);
            out.number(zigzag(dt.date().toJulianDay()));
            out.number(quint64(dt.time().msecsSinceStartOfDay()));
            return;
        }
        break;
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        if (t.isValid()) {
            out.byte(Time);
            out.number(quint64(t.msecsSinceStartOfDay()));
            return;
        }
        break;
    }
    default:
        break;
    }
    // `m_whole` only grows: it is not trimmed when a row is replaced or removed, and only
    // `clear()` empties it.
    out.byte(Whole);
    out.number(quint64(m_whole.size()));
    m_whole.append(v);
}

// Writes the value count and the values into `m_scratch`, then copies them to the end of the last
// block. A new block is made when the space left is smaller than the row. For example, 576 bytes
// free and a 600-byte row starts a new 1 MiB block, and a row bigger than 1 MiB gets a block of
// exactly its size. Block 2 at offset 300 returns (2<<32)|300.
quint64 RowStore::place(const QVector<QVariant> &values)
{
    m_scratch.clear();
    PackWriter(m_scratch).number(quint64(values.size()));
    for (const QVariant &v : values)
        encode(v);
    const quint32 size = quint32(m_scratch.size());
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < size) {
        Block block;
        block.capacity = qMax(size, BlockBytes);
        block.data.reset(new char[block.capacity]);
        m_blocks.push_back(std::move(block));
    }
    Block &block = m_blocks.back();
    const quint64 at = (quint64(m_blocks.size() - 1) << 32) | block.used;
    std::memcpy(block.data.get() + block.used, m_scratch.constData(), size);
    block.used += size;
    return at;
}

void RowStore::append(const QVector<QVariant> &values)
{
    // Staged rows are dropped first; otherwise their positions would sit between the shown rows
    // and this one.
    dropStaged();
    m_at.push_back(place(values));
    m_shown = int(m_at.size());
}

// Staged bytes stay in the blocks even if `dropStaged()` later forgets their positions.
void RowStore::stage(const QVector<QVariant> &values) { m_at.push_back(place(values)); }

void RowStore::dropStaged() { m_at.resize(size_t(m_shown)); }

// The new values go to fresh bytes. The cache slot is refreshed only if it holds this row, so a
// later read does not return the old values.
void RowStore::set(int row, const QVector<QVariant> &values)
{
    if (row < 0 || row >= m_shown)
        return;
    // Written anew at the end; the old bytes stay until the store is cleared
    // (a dataset edits a few rows, not its whole list).
    m_at[size_t(row)] = place(values);
    if (m_decoded) {
        Decoded &slot = m_decoded[row % DecodedRows];
        if (slot.row == row)
            slot.values = values;
    }
}

// Rows after the removed one move down a number, so every cached slot, keyed by row number, could
// now be wrong and all are forgotten.
void RowStore::remove(int row)
{
    if (row < 0 || row >= m_shown)
        return;
    m_at.erase(m_at.begin() + row);
    --m_shown;
    forgetDecoded();
}

void RowStore::forgetDecoded() const
{
    if (!m_decoded)
        return;
    for (int i = 0; i < DecodedRows; ++i)
        m_decoded[i] = Decoded();
}

// The 256 slots are allocated on first use. Rows 3 and 259 share slot 3, so reading them in turn
// decodes each every time. The returned reference stays valid only until another row that maps to
// the same slot is decoded.
const RowStore::Decoded &RowStore::decoded(int row) const
{
    if (!m_decoded)
        m_decoded.reset(new Decoded[DecodedRows]);
    Decoded &slot = m_decoded[row % DecodedRows];
    if (slot.row == row)
        return slot;
    const quint64 at = m_at[size_t(row)];
    const Block &block = m_blocks[size_t(at >> 32)];
    // The reader is bounded by the block's used bytes, not its capacity.
    PackReader in(block.data.get() + quint32(at), block.data.get() + block.used);
    const qsizetype count = qsizetype(in.number());
    slot.values.resize(count);
    for (QVariant &v : slot.values)
        v = decodeValue(in, m_whole);
    slot.row = row;
    return slot;
}

const QVector<QVariant> &RowStore::row(int row) const
{
    static const QVector<QVariant> none;
    if (row < 0 || row >= m_shown)
        return none;
    return decoded(row).values;
}

QVariant RowStore::value(int row, int column) const
{
    if (row < 0 || row >= m_shown)
        return {};
    return decoded(row).values.value(column);
}

// Uses a cached row when there is one; otherwise it skips the earlier columns and decodes only
// this one. It never fills the cache, so a search through every row does not push out the rows a
// grid is showing. A column past the row's count reads as invalid.
QVariant RowStore::peek(int row, int column) const
{
    if (row < 0 || row >= m_shown || column < 0)
        return {};
    if (m_decoded && m_decoded[row % DecodedRows].row == row)
        return m_decoded[row % DecodedRows].values.value(column);
    const quint64 at = m_at[size_t(row)];
    const Block &block = m_blocks[size_t(at >> 32)];
    PackReader in(block.data.get() + quint32(at), block.data.get() + block.used);
    if (quint64(column) >= in.number())
        return {};
    for (int i = 0; i < column; ++i)
        skipValue(in);
    return decodeValue(in, m_whole);
}

// Counts the blocks' full capacity rather than the bytes used. Values kept whole count only their
// QVariant size, not whatever they hold on the heap.
qint64 RowStore::bytes() const
{
    qint64 total = qint64(m_at.capacity() * sizeof(quint64)) + m_whole.size() * qint64(sizeof(QVariant));
    for (const Block &b : m_blocks)
        total += b.capacity;
    return total;
}

} // namespace platform::db

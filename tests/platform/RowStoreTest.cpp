#include "platform/db/RowStore.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

using platform::db::RowStore;

namespace {

// Whether a value read back is the one given: its type, its NULL, its value,
// and what QVariant's equality does not compare (a null text in a variant that
// is not NULL, a moment's time spec and offset).
::testing::AssertionResult same(const QVariant &read, const QVariant &given)
{
    const auto fail = [&](const char *what) {
        return ::testing::AssertionFailure()
               << what << ": read " << read.typeName() << " " << read.toString().toStdString() << ", given "
               << given.typeName() << " " << given.toString().toStdString();
    };
    if (read.isValid() != given.isValid() || read.typeId() != given.typeId())
        return fail("type");
    if (read.isNull() != given.isNull())
        return fail("NULL");
    if (!(read == given))
        return fail("value");
    if (given.typeId() == QMetaType::QString && read.toString().isNull() != given.toString().isNull())
        return fail("null text");
    if (given.typeId() == QMetaType::QByteArray && read.toByteArray().isNull() != given.toByteArray().isNull())
        return fail("null bytes");
    if (given.typeId() == QMetaType::QDateTime &&
        (read.toDateTime().timeSpec() != given.toDateTime().timeSpec() ||
         read.toDateTime().offsetFromUtc() != given.toDateTime().offsetFromUtc()))
        return fail("time spec");
    return ::testing::AssertionSuccess();
}

// Every kind of value the engines' drivers give, a program sets, or nothing packs.
QVector<QVariant> everyKind()
{
    return {
        QVariant(),
        QVariant(QMetaType::fromType<QString>()),
        QVariant(QMetaType::fromType<qlonglong>()),
        QVariant(QMetaType::fromType<int>()),
        QVariant(QMetaType::fromType<double>()),
        QVariant(QMetaType::fromType<bool>()),
        QVariant(QMetaType::fromType<QDate>()),
        QVariant(QMetaType::fromType<QDateTime>()),
        QVariant(QMetaType::fromType<QByteArray>()),
        QVariant(qlonglong(0)),
        QVariant(qlonglong(-1)),
        QVariant(std::numeric_limits<qlonglong>::max()),
        QVariant(std::numeric_limits<qlonglong>::min()),
        QVariant(std::numeric_limits<int>::min()),
        QVariant(std::numeric_limits<uint>::max()),
        QVariant(std::numeric_limits<qulonglong>::max()),
        QVariant(true),
        QVariant(false),
        QVariant(0.1),
        QVariant(-1500000.75),
        QVariant(1e308),
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("Rumah Makan Ñusa — 日本 😀")),
        QVariant(QString(QChar(0xD800)) + QStringLiteral("x")), // a lone surrogate
        QVariant(QString(300000, QLatin1Char('A'))),            // a row larger than a block
        QVariant(QByteArray()),
        QVariant(QByteArray("")),
        QVariant(QByteArray("\0\x01\xff", 3)),
        QVariant(QDate(2026, 12, 31)),
        QVariant(QDate(1, 1, 1)),
        QVariant(QDate()),
        QVariant(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59, 999))),
        QVariant(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)),
        QVariant(QDateTime(QDate(2026, 7, 1), QTime(8, 0), Qt::OffsetFromUTC, 7 * 3600)),
        QVariant(QDateTime()),
        QVariant(QTime(23, 59, 59, 999)),
        QVariant(QTime(0, 0)),
        QVariant(QTime()),
        QVariant(1.5f),
        QVariant(QStringList{QStringLiteral("a"), QString()}),
    };
}

TEST(RowStore, EveryKindOfValueReadsBackExactlyAsItWasGiven)
{
    const QVector<QVariant> given = everyKind();
    RowStore store;
    store.append(given);
    store.append({QVariant(qlonglong(7))});
    RowStore fresh;
    fresh.append(given);
    for (int c = 0; c < given.size(); ++c) {
        SCOPED_TRACE(c);
        // One value alone (nothing of the row decoded yet), then the row, then its value.
        EXPECT_TRUE(same(fresh.peek(0, c), given[c]));
        EXPECT_TRUE(same(store.row(0).value(c), given[c]));
        EXPECT_TRUE(same(store.value(0, c), given[c]));
    }
    EXPECT_EQ(store.row(0).size(), given.size());
    EXPECT_TRUE(same(store.value(1, 0), QVariant(qlonglong(7))));
    // Outside the rows or their columns: nothing.
    EXPECT_FALSE(store.value(1, 1).isValid());
    EXPECT_FALSE(store.peek(1, 1).isValid());
    EXPECT_FALSE(store.value(2, 0).isValid());
    EXPECT_TRUE(store.row(-1).isEmpty());
}

// The rows of a list as a dataset keeps them: row i holds i, its text and a NULL.
QVector<QVariant> listRow(int i)
{
    return {QVariant(qlonglong(i)), QVariant(QStringLiteral("WAJIB PAJAK %1 — Ñ").arg(i)),
            QVariant(QMetaType::fromType<QDate>())};
}

TEST(RowStore, RowsAreReadInAnyOrderAfterEditsRemovalsAndStagedReads)
{
    // Enough rows to fill several blocks.
    constexpr int Rows = 60000;
    RowStore store;
    for (int i = 0; i < Rows; ++i)
        store.append(listRow(i));
    ASSERT_EQ(store.size(), Rows);

    // A column down a few hundred rows (a grid fitting its columns), then back, then across the blocks.
    for (int c = 0; c < 3; ++c)
        for (int r = 299; r >= 0; --r)
            ASSERT_TRUE(same(store.value(r, c), listRow(r)[c])) << r << "," << c;
    for (int r = 0; r < Rows; r += 997)
        ASSERT_TRUE(same(store.peek(r, 1), listRow(r)[1])) << r;

    // An edited row reads as edited, whether it was decoded before or not; the others as they were.
    store.value(5, 0);
    store.set(5, {QVariant(qlonglong(-5)), QVariant(QStringLiteral("DIUBAH")), QVariant(QDate(2026, 1, 2))});
    store.set(Rows - 1, listRow(-1));
    EXPECT_TRUE(same(store.value(5, 1), QVariant(QStringLiteral("DIUBAH"))));
    EXPECT_TRUE(same(store.peek(5, 2), QVariant(QDate(2026, 1, 2))));
    EXPECT_TRUE(same(store.value(Rows - 1, 0), QVariant(qlonglong(-1))));
    EXPECT_TRUE(same(store.value(4, 1), listRow(4)[1]));
    EXPECT_TRUE(same(store.value(6, 1), listRow(6)[1]));

    // A removed row: the rows after it move up, also those decoded before.
    store.value(11, 0);
    store.remove(10);
    ASSERT_EQ(store.size(), Rows - 1);
    EXPECT_TRUE(same(store.value(10, 0), listRow(11)[0]));
    EXPECT_TRUE(same(store.value(9, 0), listRow(9)[0]));

    // Rows read but not yet shown do not count; dropped they never appear, shown they follow the last.
    store.stage(listRow(100001));
    store.stage(listRow(100002));
    EXPECT_EQ(store.size(), Rows - 1);
    EXPECT_EQ(store.staged(), 2);
    EXPECT_FALSE(store.value(Rows - 1, 0).isValid());
    store.dropStaged();
    store.stage(listRow(100003));
    store.showStaged();
    ASSERT_EQ(store.size(), Rows);
    EXPECT_TRUE(same(store.value(Rows - 1, 0), listRow(100003)[0]));

    // Handed to another owner (the thread that frees a long list), the store is empty and usable.
    RowStore moved(std::move(store));
    EXPECT_EQ(moved.size(), Rows);
    EXPECT_TRUE(same(moved.value(Rows - 1, 1), listRow(100003)[1]));
    EXPECT_EQ(store.size(), 0);
    EXPECT_FALSE(store.value(0, 0).isValid());
    store.append(listRow(1));
    EXPECT_TRUE(same(store.value(0, 1), listRow(1)[1]));
    // A list of 60,000 short rows takes a few bytes a value, not a QVariant's 32 and a text's block.
    EXPECT_LT(moved.bytes(), qint64(Rows) * 3 * 20);
}

} // namespace

#include "support/DistrictsDataset.h"

#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

#include <QSortFilterProxyModel>

using namespace platform::ui;
using platform::db::Query;

namespace {

class GridTest : public testsupport::DistrictsDataset {};

TEST_F(GridTest, GridShowsTheRowsAndFollowsTheCurrentRowBothWays)
{
    DataGrid grid;
    grid.setQuery(
        &q, {{QStringLiteral("KEC"), QStringLiteral("Kode")}, {QStringLiteral("NMKEC"), QStringLiteral("Nama ")}});
    ASSERT_EQ(grid.rowCountShown(), 3);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nama "));
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("Tengah"));

    grid.selectRow(1);
    EXPECT_EQ(q.asString(QStringLiteral("NMKEC")), QStringLiteral("Selatan"));
    q.locate(QStringLiteral("KEC"), 3);
    EXPECT_EQ(grid.currentIndex().row(), 2);

    // Sorting by name shows Selatan, Tengah, Utara; picking the first shown row moves the dataset to it.
    grid.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("Selatan"));
    grid.selectRow(2);
    EXPECT_EQ(q.asInteger(QStringLiteral("KEC")), 1);

    // Reopening with other rows refreshes the grid.
    q.setSql(QStringLiteral("select * from \"tabkec\" where KEC > :k"));
    q.bind(QStringLiteral("k"), 1);
    q.open();
    EXPECT_EQ(grid.rowCountShown(), 2);
}

TEST_F(GridTest, WithoutColumnsTheGridShowsEveryFieldInOrder)
{
    DataGrid grid;
    grid.setQuery(&q);
    ASSERT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString().toUpper(), QStringLiteral("KEC"));
}

TEST(MoneyFormatTest, ThousandsAsTheOfficeWritesThem)
{
    EXPECT_EQ(formatMoney(Money::rupiah(1234567)), QStringLiteral("1.234.567"));
    EXPECT_EQ(formatMoney(*Money::fromDecimal(u"1234567.5"), 2), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(formatMoney(Money()), QStringLiteral("0"));
    EXPECT_EQ(formatMoney(Money::rupiah(-2500)), QStringLiteral("-2.500"));
}

} // namespace

#include "support/DistrictsDataset.h"

#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

#include <QSortFilterProxyModel>

using namespace platform::ui;
using platform::db::displayText;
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

TEST_F(GridTest, WithoutColumnsTheGridShowsEveryFieldInOrderNamedAsOnTheEmbeddedFile)
{
    // The captions the embedded file gives each statement: the server folds
    // every name it was not given in quotes to lower case.
    const struct {
        const char *sql;
        const char *captions;
    } cases[] = {
        {"select * from \"tabkec\" order by KEC", "KEC,NMKEC"},
        {"select k.kec, k.NMKEC AS NmKec, k.KEC as kode, 'x' AS \"Ket\", 'y' AS \"ket\" from \"tabkec\" k",
         "KEC,NmKec,kode,Ket,ket"},
        // A column of a newer table is lower case on both engines.
        {"select * from \"tblpengguna\"",
         "tblpengguna_id,tblpengguna_nama,tblpengguna_password,tblkendalibloksistem_id,tblloket_id"},
        {"select p.\"tblpengguna_nama\", k.* from \"tblpengguna\" p, \"tabkec\" k", "tblpengguna_nama,KEC,NMKEC"},
        // The alias of the outer list, not the sub-select's; nothing read in a text or a comment.
        {"with d AS (select KEC AS kode, NMKEC AS nama from \"tabkec\") select d.KODE AS Kode, d.NAMA AS Nama from d",
         "Kode,Nama"},
        {"select g.*, CAST(g.KEC AS VARCHAR(5)) AS Teks, 'a AS kec' AS \"Isi\" /* AS kec */ from (select KEC, "
         "NMKEC AS Nama from \"tabkec\") g",
         "KEC,Nama,Teks,Isi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        q.setSql(QString::fromLatin1(c.sql));
        q.open();
        DataGrid grid;
        grid.setQuery(&q);
        QStringList captions;
        for (int i = 0; i < grid.model()->columnCount(); ++i)
            captions << grid.model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(captions.join(QLatin1Char(',')), QString::fromLatin1(c.captions));
        // The grid shows the fields under those captions.
        if (q.recordCount() > 0)
            EXPECT_EQ(grid.cellText(0, 0), displayText(q.valueAt(0, 0)));
    }
}

TEST(MoneyFormatTest, ThousandsAsTheOfficeWritesThem)
{
    EXPECT_EQ(formatMoney(Money::rupiah(1234567)), QStringLiteral("1.234.567"));
    EXPECT_EQ(formatMoney(*Money::fromDecimal(u"1234567.5"), 2), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(formatMoney(Money()), QStringLiteral("0"));
    EXPECT_EQ(formatMoney(Money::rupiah(-2500)), QStringLiteral("-2.500"));
}

} // namespace

#include "support/Fixtures.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/report/Format.h"
#include "platform/ui/DataGrid.h"

using platform::db::Query;
using testsupport::DbTest;

namespace {

class MoneyColumnTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE \"tmpuang\" (ID INTEGER NOT NULL, RP NUMERIC(18,2), BNAMA VARCHAR(20))"));
    }
};

TEST_F(MoneyColumnTest, AmountsAreStoredAndReadBackExactlyAndShownSo)
{
    const struct {
        const char *amount;
        const char *grid, *report; // the grid's money column, the report's "#,##0.00"
        bool serverOnly;
    } cases[] = {
        {"0", "0", "0,00", false},
        {"1500000", "1.500.000", "1.500.000,00", false},
        {"1500000.75", "1.500.000,75", "1.500.000,75", false},
        {"0.01", "0,01", "0,01", false},
        {"-2500", "-2.500", "-2.500,00", false},
        {"-1500000.05", "-1.500.000,05", "-1.500.000,05", false},
        {"922337203685477", "922.337.203.685.477", "922.337.203.685.477,00", false},
        {"-922337203685477", "-922.337.203.685.477", "-922.337.203.685.477,00", false},
        // Tens of trillions with cents: up to 2^46 rupiah the embedded engine's REAL keeps the cent.
        {"12345678901234.56", "12.345.678.901.234,56", "12.345.678.901.234,56", false},
        {"70368744177663.99", "70.368.744.177.663,99", "70.368.744.177.663,99", false},
        // More digits than a double keeps: exact on the server only.
        {"98765432109876.54", "98.765.432.109.876,54", "98.765.432.109.876,54", true},
        {"-98765432109876.53", "-98.765.432.109.876,53", "-98.765.432.109.876,53", true},
    };
    // Each amount is written twice: bound to a statement, and set in a dataset row and posted.
    Query write;
    write.setSql(QStringLiteral("select * from \"tmpuang\""));
    write.open();
    int id = 0;
    QVector<Money> stored;
    for (const auto &c : cases) {
        if (c.serverOnly && !onPostgres())
            continue;
        const Money amount = *Money::fromDecimal(QString::fromLatin1(c.amount));
        Query insert;
        insert.setSql(QStringLiteral("insert into \"tmpuang\" (ID, RP) values (:id, :rp)"));
        insert.bind(QStringLiteral("id"), ++id);
        insert.bind(QStringLiteral("rp"), amount);
        insert.execSql();
        write.append();
        write.setValue(QStringLiteral("ID"), ++id);
        write.setValue(QStringLiteral("RP"), amount);
        write.post();
        stored << amount << amount;
    }

    Query read;
    read.setSql(QStringLiteral("select ID, RP from \"tmpuang\" order by ID"));
    read.open();
    platform::ui::DataGrid grid;
    grid.setQuery(&read, {{QStringLiteral("RP"), QStringLiteral("Rp"), platform::ui::GridColumn::Format::Money}});
    ASSERT_EQ(read.recordCount(), stored.size());
    int row = 0;
    for (const auto &c : cases) {
        if (c.serverOnly && !onPostgres())
            continue;
        for (int twice = 0; twice < 2; ++twice, ++row) {
            SCOPED_TRACE(testing::Message() << c.amount << (twice ? " posted" : " bound"));
            read.moveTo(row);
            EXPECT_EQ(read.asMoney(QStringLiteral("RP")).toDecimal(), QString::fromLatin1(c.amount));
            EXPECT_EQ(grid.cellText(row, 0), QString::fromLatin1(c.grid));
            EXPECT_EQ(platform::report::formatValue(read.value(QStringLiteral("RP")), QStringLiteral("#,##0.00")),
                      QString::fromLatin1(c.report));
            // The server compares the stored value with the bound amount.
            EXPECT_EQ(
                scalar(QStringLiteral("select count(*) from \"tmpuang\" where RP = :p0"), {stored[row].toVariant()})
                    .toInt(),
                2);
        }
    }
}

TEST_F(MoneyColumnTest, OrdinaryAmountsReadAsBeforeAndNullIsNoAmount)
{
    exec(QStringLiteral("insert into \"tmpuang\" (ID, RP, BNAMA) values (1, 1500000.75, 'Hotel'), (2, 1000, NULL), "
                        "(3, NULL, NULL)"));
    Query q;
    q.setSql(QStringLiteral("select * from \"tmpuang\" order by ID"));
    q.open();
    // A NUMERIC reads as its exact value on both engines: a fraction by its
    // digits, a whole amount as a number.
    EXPECT_EQ(q.asString(QStringLiteral("RP")), QStringLiteral("1500000.75"));
    q.next();
    EXPECT_EQ(q.asString(QStringLiteral("RP")), QStringLiteral("1000"));
    EXPECT_NE(q.value(QStringLiteral("RP")).typeId(), QMetaType::QString);
    EXPECT_EQ(q.asMoney(QStringLiteral("RP")), Money::rupiah(1000));

    q.next();
    EXPECT_TRUE(q.isNull(QStringLiteral("RP")));
    EXPECT_TRUE(q.asMoney(QStringLiteral("RP")).isZero());
    EXPECT_FALSE(Money::fromVariant(q.value(QStringLiteral("RP"))).has_value());
    platform::ui::DataGrid grid;
    grid.setQuery(&q, {{QStringLiteral("RP"), QStringLiteral("Rp"), platform::ui::GridColumn::Format::Money}});
    EXPECT_EQ(grid.cellText(2, 0), QString());
    // A row found again by every value it had (a NULL amount among them) is edited.
    q.edit();
    q.setValue(QStringLiteral("RP"), *Money::fromDecimal(u"0.5"));
    q.post();
    EXPECT_EQ(Money::fromVariant(scalar(QStringLiteral("select RP from \"tmpuang\" where ID = 3"))),
              *Money::fromDecimal(u"0.5"));

    // A value that is no amount is an error, never zero.
    q.first();
    EXPECT_THROW(q.asMoney(QStringLiteral("BNAMA")), platform::db::DbError);
}

} // namespace

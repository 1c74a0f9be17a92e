/*
 * Checks the money rules for billboard guarantees and asset rent, each as a table of decimal
 * inputs against decimal-string results. The helpers q and rp parse literal text and dereference
 * the parse without checking it, so every literal must be a valid decimal; s turns Money back into
 * decimal text for comparison. Permanent and incidental guarantees yield dismantling, electricity
 * and total amounts. Yearly rent comes from a RentBasis and an optional relief percentage, and
 * daily rent scales it by the DayFactor of a day count.
 */
#include "bank/rules/AssetRentRules.h"
#include "bank/rules/GuaranteeRules.h"

#include <gtest/gtest.h>

namespace {

Quantity q(const char *text) { return *Quantity::fromDecimal(QString::fromLatin1(text)); }
Money rp(const char *text) { return *Money::fromDecimal(QString::fromLatin1(text)); }
std::string s(const Money &m) { return m.toDecimal().toStdString(); }

TEST(GuaranteeRulesTest, APermanentGuaranteeIsAreaTimesClassPriceIndexAndCountPlusTheElectricity)
{
    // In each row, cut is the electricity amount: 50,000 for each unit of count when the box is
    // set, and 0 otherwise. Total is dismantling plus cut, so a count of 0 zeroes everything even
    // with electricity.
    const struct {
        const char *length, *width, *price, *index, *count;
        bool electricity;
        const char *dismantling, *cut, *total;
    } cases[] = {
        {"2.5", "4", "10000", "1.5", "2", true, "300000", "100000", "400000"},
        {"2.5", "4", "10000", "1.5", "2", false, "300000", "0", "300000"},
        {"1", "1", "10000", "1", "1", true, "10000", "50000", "60000"},
        // Exact to the sen, rounded once: 1.333 x 1.111 x 7500 x 1.25 = 13884.028125.
        {"1.333", "1.111", "7500", "1.25", "1", false, "13884.03", "0", "13884.03"},
        {"3", "2", "10000", "1.5", "0", true, "0", "0", "0"},
    };
    for (const auto &c : cases) {
        const bank::GuaranteeAmounts a =
            bank::PermanentGuarantee(q(c.length), q(c.width), rp(c.price), q(c.index), q(c.count), c.electricity);
        EXPECT_EQ(s(a.dismantling), c.dismantling) << c.length << "x" << c.width;
        EXPECT_EQ(s(a.electricity), c.cut) << c.length << "x" << c.width;
        EXPECT_EQ(s(a.total), c.total) << c.length << "x" << c.width;
        // The unit price passes through unchanged, whatever the other inputs are.
        EXPECT_EQ(a.unitPrice, rp(c.price));
    }
}

TEST(GuaranteeRulesTest, AnIncidentalGuaranteeTakesItsUnitPriceBySubKind)
{
    // Sub-kinds 94, 95 and 96 take 100,000; every other listed value, including 0 and 63, takes
    // 15,000.
    const struct {
        int jen;
        const char *price;
    } prices[] = {{91, "15000"},  {93, "15000"}, {94, "100000"}, {95, "100000"},
                  {96, "100000"}, {97, "15000"}, {0, "15000"},   {63, "15000"}};
    for (const auto &p : prices)
        EXPECT_EQ(s(bank::IncidentalUnitPrice(p.jen)), p.price) << p.jen;

    // 100,000 x 4 x 3 x 1 = 1,200,000, and an incidental guarantee never carries an electricity
    // amount.
    const bank::GuaranteeAmounts a = bank::IncidentalGuarantee(bank::IncidentalUnitPrice(95), q("4"), q("3"), q("1"));
    EXPECT_EQ(s(a.dismantling), "1200000");
    EXPECT_EQ(s(a.total), "1200000");
    EXPECT_TRUE(a.electricity.isZero());
    // Sub-kind 92 falls to 15,000, so 15,000 x 12 = 180,000.
    EXPECT_EQ(s(bank::IncidentalGuarantee(bank::IncidentalUnitPrice(92), q("4"), q("3"), q("1")).total), "180000");
}

TEST(AssetRentRulesTest, TheYearlyRentRoundsHalfToEvenAndAReliefTextOfZeroIsNotAnEmptyOne)
{
    // The five quantities multiply to 1 x 1.5 x 2 x 4 x 2.5 = 30, so the yearly rent before relief
    // is 100,000 x 30 = 3,000,000.
    const bank::RentBasis worked{rp("100000"), q("1"), q("1.5"), q("2"), q("4"), q("2.5")};
    const struct {
        bank::RentBasis basis;
        std::optional<Quantity> relief;
        const char *rent;
        // A relief percentage of 10 on 3,000,000 is 300,000, leaving 2,700,000. A relief of 0
        // still reports a relief of "0", unlike an absent one, and 100 leaves a rent of 0.
        std::optional<const char *> relieved;
    } cases[] = {
        {worked, q("10"), "2700000", "300000"},
        {worked, std::nullopt, "3000000", std::nullopt}, // no relief text: the stored relief stays
        {worked, q("0"), "3000000", "0"},
        {worked, q("100"), "0", "3000000"},
        // The half rupiah goes to the even rupiah.
        {{rp("2500.5"), q("1"), q("1"), q("1"), q("1"), q("1")}, std::nullopt, "2500", std::nullopt},
        {{rp("2501.5"), q("1"), q("1"), q("1"), q("1"), q("1")}, std::nullopt, "2502", std::nullopt},
        // P = 5001: a relief of 50 % is 2500.5, which is 2500; the rent 2501.
        {{rp("5001"), q("1"), q("1"), q("1"), q("1"), q("1")}, q("50"), "2501", "2500"},
        // An empty index counts as 0.
        {{rp("100000"), q("1"), Quantity(), q("2"), q("4"), q("2.5")}, q("10"), "0", "0"},
    };
    for (const auto &c : cases) {
        const bank::RentAmounts a = bank::YearlyRent(c.basis, c.relief);
        EXPECT_EQ(s(a.rent), c.rent) << s(c.basis.basePrice);
        // This asserts rather than expects, so a relief that is missing is never dereferenced
        // below.
        ASSERT_EQ(a.relief.has_value(), c.relieved.has_value()) << s(c.basis.basePrice);
        if (a.relief) {
            EXPECT_EQ(s(*a.relief), *c.relieved) << s(c.basis.basePrice);
        }
    }
}

TEST(AssetRentRulesTest, TheDayFactorIsDaysOverAYearInHundredths)
{
    // The factor is days / 365 rounded to hundredths: 2/365 = 0.0055 gives 0.01, 184/365 = 0.504
    // gives 0.5, 185/365 = 0.507 gives 0.51, and 366 still gives 1. No days counts as 0.
    const struct {
        std::optional<qint64> days;
        const char *factor;
    } cases[] = {{std::nullopt, "0"}, {0, "0"},     {1, "0"},     {2, "0.01"},  {7, "0.02"},
                 {30, "0.08"},        {182, "0.5"}, {183, "0.5"}, {184, "0.5"}, {185, "0.51"},
                 {180, "0.49"},       {365, "1"},   {366, "1"},   {730, "2"}};
    for (const auto &c : cases)
        EXPECT_EQ(bank::DayFactor(c.days).toDecimal().toStdString(), c.factor) << c.days.value_or(-1);
}

TEST(AssetRentRulesTest, TheDailyRentIsTheYearlyRentTimesTheDayFactorKeptToTheSen)
{
    // The yearly rent is 500,000 x 1 x 1 x 1.5 x 4 x 2 = 6,000,000. For example, 30 days give a
    // factor of 0.08, which makes 480,000, and a 10 % relief on that is 48,000.
    const bank::RentBasis basis{rp("500000"), q("1"), q("1"), q("1.5"), q("4"), q("2")};
    const struct {
        qint64 days;
        std::optional<Quantity> relief;
        const char *rent;
        std::optional<const char *> relieved;
    } cases[] = {
        {30, std::nullopt, "480000", std::nullopt},
        {30, q("10"), "432000", "48000"},
        {365, std::nullopt, "6000000", std::nullopt},
        {1, q("10"), "0", "0"},
    };
    for (const auto &c : cases) {
        // One day has a factor of 0, so the rent is 0 and a requested relief is reported as "0".
        const bank::RentAmounts a = bank::DailyRent(basis, bank::DayFactor(c.days), c.relief);
        EXPECT_EQ(s(a.rent), c.rent) << c.days;
        ASSERT_EQ(a.relief.has_value(), c.relieved.has_value()) << c.days;
        if (a.relief) {
            EXPECT_EQ(s(*a.relief), *c.relieved) << c.days;
        }
    }
    // 7 days of 1234.567 rupiah: 0.02 x 1234.567 = 24.69134, kept to the sen.
    const bank::RentBasis odd{rp("1234.567"), q("1"), q("1"), q("1"), q("1"), q("1")};
    EXPECT_EQ(s(bank::DailyRent(odd, bank::DayFactor(7), std::nullopt).rent), "24.69");
    // With a relief the relief is whole rupiah, the rent keeps its sen: 24.69134 - 2 (10 %: 2.469).
    EXPECT_EQ(s(bank::DailyRent(odd, bank::DayFactor(7), q("10")).rent), "22.69");
}

} // namespace

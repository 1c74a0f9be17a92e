/*
 * Checks the billboard tax arithmetic as plain functions, with no window or database. Each test
 * walks a table of decimal strings through one calculation and compares the exact decimal text or
 * Money value. The strategic value and the tax area feed the rental value. The permanent,
 * incidental and other-media kinds then take a rate of that value, weigh it against a quarter of
 * the contract value and take off the relief. The reassessment, side count, size text, display
 * days, base-price column and account-letter lookups are checked the same way.
 */
#include "advertisement/rules/BillboardTax.h"
#include "advertisement/rules/AdvertisementAccounts.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced without a check, so every literal passed here must be a valid
// decimal.
Quantity q(const char *text) { return *Quantity::fromDecimal(QString::fromLatin1(text)); }
// A null pointer stands for an input left empty and gives std::nullopt, which is how the tables
// mark missing scores and reliefs.
std::optional<Quantity> oq(const char *text) { return text ? std::optional<Quantity>(q(text)) : std::nullopt; }
Money m(const char *text) { return *Money::fromDecimal(QString::fromLatin1(text)); }

// Each part is score × weight / 100, and the value is their sum. In the first row 8 × 50 / 100 =
// 4, 10 × 25 / 100 = 2.5 and 5 × 25 / 100 = 1.25, total 7.75. The last row, 8.33 × 33.33 / 100 =
// 2.776389, shows that no digit of the product is dropped.
TEST(BillboardTax, StrategicValueWeighsEachScore)
{
    struct Case {
        const char *kaw, *idx, *sp, *wRoad, *wAngle, *wHeight, *road, *angle, *height, *ns;
    };
    const Case cases[] = {
        {"8", "10", "5", "50", "25", "25", "4", "2.5", "1.25", "7.75"},
        {"8", "10", "5", "50", "0", "25", "4", "0", "1.25", "5.25"},        // a weight of 0 drops its score
        {nullptr, "10", "5", "50", "25", "25", "0", "2.5", "1.25", "3.75"}, // an empty score counts 0
        {"3", "2", "1", "40", "30", "30", "1.2", "0.6", "0.3", "2.1"},
        {"8.33", "1", "1", "33.33", "0", "0", "2.776389", "0", "0", "2.776389"}, // six decimals, exact
    };
    for (const Case &c : cases) {
        const StrategicParts p =
            StrategicValue(oq(c.kaw), oq(c.idx), oq(c.sp), {q(c.wRoad), q(c.wAngle), q(c.wHeight)});
        // The expected total is streamed as the failure label so a failing row can be found in the
        // table.
        EXPECT_EQ(p.road.toDecimal(), QString::fromLatin1(c.road)) << c.ns;
        EXPECT_EQ(p.angle.toDecimal(), QString::fromLatin1(c.angle)) << c.ns;
        EXPECT_EQ(p.height.toDecimal(), QString::fromLatin1(c.height)) << c.ns;
        EXPECT_EQ(p.value.toDecimal(), QString::fromLatin1(c.ns));
    }
}

// BillboardArea keeps the full product of length and width, while TaxArea rounds it to two
// decimals half to even. So 1.5 × 1.05 = 1.575 becomes 1.58 and 1.5 × 1.15 = 1.725 becomes 1.72.
TEST(BillboardTax, TaxAreaRoundsHalfToEvenAndLuasKeepsTheProduct)
{
    struct Case {
        const char *length, *width, *luas, *area;
    };
    const Case cases[] = {
        {"1.25", "1.25", "1.5625", "1.56"},
        {"1.5", "1.05", "1.575", "1.58"}, // a 5 in the third decimal after an odd digit goes up
        {"1.5", "1.15", "1.725", "1.72"}, // after an even digit it stays
        {"4", "3", "12", "12"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BillboardArea(q(c.length), q(c.width)).toDecimal(), QString::fromLatin1(c.luas));
        EXPECT_EQ(TaxArea(q(c.length), q(c.width)).toDecimal(), QString::fromLatin1(c.area));
    }
}

// byContract is a quarter of the contract value, so 6,000,000 gives 1,500,000. It replaces the
// index tax only when strictly above it. Then replaces holds the tax after relief and the relief
// amount: 10 % of 1,500,000 is 150,000, leaving 1,350,000. With no relief or 0 % the relief is 0,
// and when the index tax stands, replaces is empty.
TEST(BillboardTax, ContractFloorReplacesTheIndexTaxOnlyWhenHigher)
{
    struct Case {
        const char *index, *contract, *relief, *byContract, *chosen;
        bool replaces;
        const char *tax, *reliefAmount;
    };
    // In the last two rows 4,002 / 4 = 1,000.5. That ties an index tax of 1,000.5 and changes
    // nothing. It beats 1,000.4, and the replacing tax 1,000.5 then rounds to the even 1,000.
    const Case cases[] = {
        {"1000000", "6000000", nullptr, "1500000", "1500000", true, "1500000", "0"},
        {"1000000", "6000000", "10", "1500000", "1500000", true, "1350000", "150000"},
        {"1000000", "6000000", "0", "1500000", "1500000", true, "1500000", "0"},
        {"1000000", "4000000", "10", "1000000", "1000000", false, "", ""}, // equal: the index tax stands
        {"1000000", "0", nullptr, "0", "1000000", false, "", ""},
        {"1000.5", "4002", nullptr, "1000.5", "1000.5", false, "", ""},
        {"1000.4", "4002", nullptr, "1000.5", "1000.5", true, "1000", "0"}, // C rounded half to even
    };
    for (const Case &c : cases) {
        const ContractOutcome o = ContractFloor(m(c.index), m(c.contract), oq(c.relief));
        EXPECT_EQ(o.byIndex, m(c.index));
        EXPECT_EQ(o.byContract, m(c.byContract)) << c.contract;
        EXPECT_EQ(o.chosen, m(c.chosen)) << c.contract;
        // ASSERT rather than EXPECT, so a missing replaces is never dereferenced by the checks
        // below.
        ASSERT_EQ(o.replaces.has_value(), c.replaces) << c.index << " " << c.contract;
        if (c.replaces) {
            EXPECT_EQ(o.replaces->tax, m(c.tax));
            EXPECT_EQ(o.replaces->relief, m(c.reliefAmount));
        }
    }
}

// Builds a BillboardInput from strings in a fixed argument order. relief may be null for an empty
// relief; every other argument must parse.
BillboardInput input(const char *price, const char *rate, const char *ns, const char *length, const char *width,
                     const char *count, const char *days, const char *relief, const char *contract)
{
    BillboardInput in;
    in.basePrice = m(price);
    in.rate = q(rate);
    in.strategicValue = q(ns);
    in.length = q(length);
    in.width = q(width);
    in.count = q(count);
    in.days = q(days);
    in.relief = oq(relief);
    in.contractValue = m(contract);
    return in;
}

// One expected row: the index tax before the contract comparison, the tax owed and the relief
// amount.
struct TaxCase {
    BillboardInput in;
    const char *index, *tax, *relief;
};

// row is the position in the table, printed on failure because several rows share the same inputs.
void expectTaxes(const TaxCase &c, const BillboardTax &t, int row)
{
    EXPECT_EQ(t.comparison.byIndex, m(c.index)) << "row " << row;
    EXPECT_EQ(t.tax, m(c.tax)) << "row " << row;
    EXPECT_EQ(t.relief, m(c.relief)) << "row " << row;
}

// First row: rental value 100,000 × 7.75 × 12 m² × 1 = 9,300,000, index tax at 25 % = 2,325,000,
// 10 % relief 232,500, tax 2,092,500. A contract of 12,000,000 gives 3,000,000, which is above the
// index tax, so the relief is taken from that. A contract of 9,300,000 gives 2,325,000, a tie, so
// the index tax stays.
TEST(BillboardTax, PermanentBillboard)
{
    // For the row with T = 195,689.456875 the relief is 195,689 × 10 % = 19,568.9, and the tax
    // 195,689.456875 × 90 % = 176,120.51… rounds to 176,121.
    const TaxCase cases[] = {
        {input("100000", "25", "7.75", "4", "3", "1", "0", "10", "0"), "2325000", "2092500", "232500"},
        {input("100000", "25", "7.75", "4", "3", "1", "0", nullptr, "0"), "2325000", "2325000", "0"},
        {input("100000", "25", "7.75", "4", "3", "1", "0", "0", "0"), "2325000", "2325000", "0"},
        {input("100000", "25", "7.75", "4", "3", "1", "0", nullptr, "12000000"), "2325000", "3000000", "0"},
        {input("100000", "25", "7.75", "4", "3", "1", "0", "10", "12000000"), "2325000", "2700000", "300000"},
        {input("100000", "25", "7.75", "4", "3", "1", "0", "10", "9300000"), "2325000", "2092500", "232500"},
        // T = 195689.456875: the tax is T x 90 % rounded, the relief the rounded T x 10 %, not rounded again.
        {input("100001", "25", "7.75", "1.01", "1", "1", "0", "10", "0"), "195689.4569", "176121", "19568.9"},
        // The area is rounded before the tax (1.5625 -> 1.56), not in the rental value.
        {input("100000", "25", "1", "1.25", "1.25", "2", "0", nullptr, "0"), "78000", "78000", "0"},
    };
    int row = 0;
    for (const TaxCase &c : cases)
        expectTaxes(c, PermanentBillboardTax(c.in), row++);

    // cases[7] checks the intermediate fields. The area keeps 1.5625, and the rental value 100,000
    // × 1 × 1.5625 × 2 = 312,500 uses it. priceTimesValue is the base price times the strategic
    // value. The tax 78,000 comes from 100,000 × 1.56 × 2 × 25 %.
    const BillboardTax t = PermanentBillboardTax(cases[7].in);
    EXPECT_EQ(t.area.toDecimal(), QStringLiteral("1.5625"));
    EXPECT_EQ(t.rentalValue, m("312500"));
    EXPECT_EQ(t.priceTimesValue, m("100000"));
}

// The incidental tax also multiplies by the display days: 10,000 × 2.1 × 3 m² × 2 pieces × 3 days
// = 378,000, and 25 % of it is 94,500; one day gives 31,500. A contract of 400,000 gives 100,000,
// which replaces it, while 378,000 ties and changes nothing.
TEST(BillboardTax, IncidentalBillboardOverItsDisplayDays)
{
    const TaxCase cases[] = {
        {input("10000", "25", "2.1", "2", "1.5", "2", "3", nullptr, "0"), "94500", "94500", "0"},
        {input("10000", "25", "2.1", "2", "1.5", "2", "3", "10", "0"), "94500", "85050", "9450"},
        {input("10000", "25", "2.1", "2", "1.5", "2", "3", "10", "400000"), "94500", "90000", "10000"},
        {input("10000", "25", "2.1", "2", "1.5", "2", "3", "0", "400000"), "94500", "100000", "0"},
        {input("10000", "25", "2.1", "2", "1.5", "2", "3", nullptr, "378000"), "94500", "94500", "0"},
        {input("10000", "25", "2.1", "2", "1.5", "2", "1", nullptr, "0"), "31500", "31500", "0"},
    };
    int row = 0;
    for (const TaxCase &c : cases)
        expectTaxes(c, IncidentalBillboardTax(c.in), row++);
    const BillboardTax t = IncidentalBillboardTax(cases[0].in);
    EXPECT_EQ(t.rentalValue, m("378000"));
    EXPECT_EQ(t.area.toDecimal(), QStringLiteral("3"));
}

// Other media scale by days over the divisor. 10,000 × 3.4 × 1 m² × 7/7 × 25 % = 8,500, and 10
// days give 12,142.857…, rounded to 12,143. With 10 % relief, 12,142.857… × 90 % rounds to 10,929
// and the relief is 1,214.29. With divisor 365, 366 days give 3,750,000 × 366 / 365 ≈ 3,760,274.
TEST(BillboardTax, OtherMediaByPeriodDivisor)
{
    struct Case {
        TaxCase c;
        int divisor;
        bool sizeIgnored;
    };
    const Case cases[] = {
        {{input("10000", "25", "3.4", "1", "1", "1", "7", nullptr, "0"), "8500", "8500", "0"}, 7, false},
        {{input("10000", "25", "3.4", "1", "1", "1", "14", nullptr, "0"), "17000", "17000", "0"}, 7, false},
        {{input("10000", "25", "3.4", "1", "1", "1", "10", nullptr, "0"), "12143", "12143", "0"}, 7, false},
        // With relief the tax is rounded again; the relief amount comes from the unrounded index amount.
        {{input("10000", "25", "3.4", "1", "1", "1", "10", "10", "0"), "12143", "10929", "1214.29"}, 7, false},
        {{input("1000000", "25", "2.5", "2", "3", "1", "365", nullptr, "0"), "3750000", "3750000", "0"}, 365, false},
        {{input("1000000", "25", "2.5", "2", "3", "1", "366", nullptr, "0"), "3760274", "3760274", "0"}, 365, false},
        // "U": the size is left out.
        {{input("10000", "25", "4.5", "4", "3", "1", "10", nullptr, "0"), "112500", "112500", "0"}, 1, true},
        {{input("80000", "25", "4.5", "4", "3", "1", "10", nullptr, "4000000"), "900000", "1000000", "0"}, 1, true},
        {{input("80000", "25", "4.5", "4", "3", "1", "10", "10", "4000000"), "900000", "900000", "100000"}, 1, true},
        {{input("80000", "25", "4.5", "4", "3", "1", "10", nullptr, "3600000"), "900000", "900000", "0"}, 1, true},
    };
    int row = 0;
    for (const Case &c : cases)
        expectTaxes(c.c, OtherMediaTax(c.c.in, c.divisor, c.sizeIgnored), row++);
    // With the size left out, the rental value is 10,000 × 4.5 = 45,000, with no days in it. The
    // tax is 45,000 × 10 days × 25 % = 112,500.
    const BillboardTax u = OtherMediaTax(cases[6].c.in, 1, true);
    EXPECT_EQ(u.rentalValue, m("45000"));
    EXPECT_EQ(u.area.toDecimal(), QStringLiteral("4"));
}

// Social mode zeroes only the tax and relief. The rental value 9,300,000 and the contract-chosen
// 3,000,000 are still filled in, and the incidental and other-media kinds owe nothing either.
TEST(BillboardTax, SocialModeOwesNothingButKeepsTheValues)
{
    BillboardInput in = input("100000", "25", "7.75", "4", "3", "1", "0", "10", "12000000");
    in.social = true;
    const BillboardTax t = PermanentBillboardTax(in);
    EXPECT_EQ(t.tax, Money());
    EXPECT_EQ(t.relief, Money());
    EXPECT_EQ(t.rentalValue, m("9300000"));
    EXPECT_EQ(t.comparison.chosen, m("3000000"));
    EXPECT_EQ(IncidentalBillboardTax(in).tax, Money());
    EXPECT_EQ(OtherMediaTax(in, 1, false).relief, Money());
}

// The reassessment takes off the relief, deducts the amount already paid, then rounds half to
// even: 1,000,001 × 87.5 % = 875,000.875 rounds to 875,001. Its relief amount is 125,000.12 for a
// permanent billboard and 125,000 for an incidental one. Paying 1 on 1,234.5 leaves 1,233.5, which
// rounds to 1,234, where rounding first would give 1,233.
TEST(BillboardTax, ReassessedTaxReliefAndAmountAlreadyPaid)
{
    struct Case {
        const char *price, *rate, *ns, *length, *width, *days, *relief, *paid;
        bool incidental;
        const char *beforePaid, *tax, *reliefAmount; // reliefAmount nullptr: the stored amount stays
    };
    const Case cases[] = {
        // Tax before relief 1,000,001 at 12.5 %: both kinds 875,001; the relief amounts differ.
        {"1000001", "100", "1", "1", "1", "1", "12.5", "0", false, "875000.875", "875001", "125000.12"},
        {"1000001", "100", "1", "1", "1", "1", "12.5", "0", true, "875000.875", "875001", "125000"},
        {"1000001", "100", "1", "1", "1", "1", nullptr, "0", false, "1000001", "1000001", nullptr},
        {"1000001", "100", "1", "1", "1", "1", "0", "0", false, "1000001", "1000001", "0"},
        {"1000001", "100", "1", "1", "1", "1", "100", "0", false, "0", "0", "1000001"},
        {"1000001", "100", "1", "1", "1", "1", "100", "0", true, "0", "0", "1000001"},
        // The .5 of the tax, half to even.
        {"12345", "10", "1", "1", "1", "1", nullptr, "0", false, "1234.5", "1234", nullptr},
        {"12355", "10", "1", "1", "1", "1", nullptr, "0", true, "1235.5", "1236", nullptr},
        // The .5 of the area: 1.575 m2 is taxed as 1.58, 1.725 as 1.72.
        {"100000", "100", "1", "1.5", "1.05", "1", nullptr, "0", false, "158000", "158000", nullptr},
        {"100000", "100", "1", "1.5", "1.15", "1", nullptr, "0", false, "172000", "172000", nullptr},
        // The display days of an incidental billboard; a permanent one ignores them.
        {"10000", "25", "2", "2", "1", "3", "10", "0", true, "27000", "27000", "3000"},
        {"10000", "25", "2", "2", "1", "3", "10", "0", false, "9000", "9000", "1000"},
        // Paid before: deducted before the rounding, and above the new tax the tax is negative.
        {"12345", "10", "1", "1", "1", "1", nullptr, "1", false, "1234.5", "1234", nullptr},
        {"1000001", "100", "1", "1", "1", "1", "12.5", "500000.5", false, "875000.875", "375000", "125000.12"},
        {"1000001", "100", "1", "1", "1", "1", nullptr, "1200000", true, "1000001", "-199999", nullptr},
    };
    for (const Case &c : cases) {
        BillboardInput in;
        in.basePrice = m(c.price);
        in.rate = q(c.rate);
        in.strategicValue = q(c.ns);
        in.length = q(c.length);
        in.width = q(c.width);
        in.count = q("1");
        in.days = q(c.days);
        in.relief = oq(c.relief);
        in.contractValue = m("100000000"); // no contract floor here
        in.social = true;                  // nor the social exemption
        // paid is taken off beforePaid, so 1,000,001 − 1,200,000 gives the −199,999 of the last
        // row.
        const ReassessedTax t = ReassessedBillboardTax(in, c.incidental, m(c.paid));
        const QString label =
            QStringLiteral("%1 %2 relief %3 paid %4")
                .arg(QString::fromLatin1(c.price), c.incidental ? QStringLiteral("I") : QStringLiteral("T"),
                     c.relief ? QString::fromLatin1(c.relief) : QStringLiteral("-"), QString::fromLatin1(c.paid));
        EXPECT_EQ(t.beforePaid, m(c.beforePaid)) << qPrintable(label);
        EXPECT_EQ(t.tax, m(c.tax)) << qPrintable(label);
        EXPECT_EQ(t.relief, c.reliefAmount ? std::optional<Money>(m(c.reliefAmount)) : std::nullopt)
            << qPrintable(label);
    }
}

// The side digit comes from the angle score: 2 and 10 give 1, 3 and 20 give 2, 30 gives 3 and 40
// gives 4. A score of 25, 2.5 or an empty score gives an empty digit and wording. The size text
// puts the digit after SDP and leaves it blank for score 25.
TEST(BillboardTax, SidesAndSizeText)
{
    struct Case {
        const char *score, *digit, *wording;
    };
    const Case cases[] = {{"2", "1", "Satu sisi"}, {"10", "1", "Satu sisi"}, {"3", "2", "Dua sisi"},
                          {"20", "2", "Dua sisi"}, {"30", "3", "Tiga sisi"}, {"40", "4", "Empat sisi"},
                          {"25", "", ""},          {"2.5", "", ""},          {nullptr, "", ""}};
    for (const Case &c : cases) {
        const BillboardSides s = BillboardSideCount(oq(c.score));
        EXPECT_EQ(s.digit, QString::fromLatin1(c.digit)) << (c.score ? c.score : "empty");
        EXPECT_EQ(s.wording, QString::fromLatin1(c.wording)) << (c.score ? c.score : "empty");
    }
    // The count, length and width are copied as typed, so the comma in 1,5 stays as it is.
    EXPECT_EQ(BillboardSizeText(QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3"), q("20")),
              QStringLiteral("JML 2 BH, 4M X 3M , SDP :2 "));
    EXPECT_EQ(BillboardSizeText(QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2"), q("25")),
              QStringLiteral("JML 1 BH, 1,5M X 2M , SDP : "));
    EXPECT_EQ(OtherMediaSizeText(QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3")),
              QStringLiteral("JML 2 BH, 4M X 3M "));
}

// Both ends count, so the days are end − start + 1. 1 to 3 March is 3, a single day is 1 and the
// leap year 2024 is 366. A reversed range gives −2 + 1 = −1 rather than an error.
TEST(BillboardTax, DisplayDaysCountBothEnds)
{
    EXPECT_EQ(DisplayDays(QDate(2024, 3, 1), QDate(2024, 3, 3)), 3);
    EXPECT_EQ(DisplayDays(QDate(2024, 3, 1), QDate(2024, 3, 1)), 1);
    EXPECT_EQ(DisplayDays(QDate(2024, 1, 1), QDate(2024, 12, 31)), 366);
    EXPECT_EQ(DisplayDays(QDate(2024, 3, 3), QDate(2024, 3, 1)), -1);
}

// An empty name picks the row's tarif column. A name matches case-insensitively, and the row's own
// spelling comes back (tarif2 gives TARIF2). A name absent from the row, or one with extra text
// around it, gives nullopt.
TEST(BillboardTax, BasePriceColumnIsOneOfTheRowsOwn)
{
    const QStringList row{QStringLiteral("URS"), QStringLiteral("tarif"), QStringLiteral("PCT"),
                          QStringLiteral("TARIF2")};
    EXPECT_EQ(BasePriceColumn(QString(), row), QStringLiteral("tarif"));
    EXPECT_EQ(BasePriceColumn(QStringLiteral("tarif2"), row), QStringLiteral("TARIF2"));
    EXPECT_EQ(BasePriceColumn(QStringLiteral("TARIF9"), row), std::nullopt);
    EXPECT_EQ(BasePriceColumn(QStringLiteral("TARIF2 from \"wpr\" --"), row), std::nullopt);
}

// Seven letters mark other media, and the lower-case m is rejected. JEN 83 and 84 use a seven-day
// divisor, 85 uses 365, and 86 to 91 use 1. JEN 91 has no strategic value, so oq(nullptr) expects
// nullopt for it.
TEST(AdvertisementAccounts, OtherMediaLettersDivisorsAndStrategicValues)
{
    for (const char *letter : {"M", "S", "B", "U", "R", "P", "A"})
        EXPECT_TRUE(IsOtherMediaLetter(QString::fromLatin1(letter))) << letter;
    for (const char *letter : {"T", "I", "X", "", "m"})
        EXPECT_FALSE(IsOtherMediaLetter(QString::fromLatin1(letter))) << letter;
    EXPECT_EQ(OtherMediaJenOfLetter(QStringLiteral("B")), 85);
    EXPECT_EQ(OtherMediaJenOfLetter(QStringLiteral("S")), std::nullopt);
    struct Case {
        int jen, divisor;
        const char *ns;
    };
    const Case cases[] = {{83, 7, "3.4"}, {84, 7, "3.4"}, {85, 365, "2.5"}, {86, 1, "4.5"},  {87, 1, "2.5"},
                          {88, 1, "4"},   {89, 1, "2.5"}, {90, 1, "4"},     {91, 1, nullptr}};
    for (const Case &c : cases) {
        EXPECT_EQ(OtherMediaPeriodDivisor(c.jen), c.divisor) << c.jen;
        EXPECT_EQ(OtherMediaStrategicValue(c.jen), oq(c.ns)) << c.jen;
    }
}

} // namespace

/*
 * Checks the calculation rules behind the assessment windows with table-driven cases. It covers
 * groundwater tax by volume tiers, with its relief and late interest, and the acquisition duty
 * with its official values, base and tax object number. Each case builds an input, calls one
 * compute function and compares decimal texts, so every expected figure can be traced by hand from
 * the inputs. rp and q dereference the parsed result, so they must only receive text that parses.
 */
#include "assessments/rules/AcquisitionDuty.h"
#include "assessments/rules/GroundwaterTax.h"

#include <gtest/gtest.h>

using namespace assessments;

namespace {

Money rp(const char *decimal) { return *Money::fromDecimal(QString::fromLatin1(decimal)); }
Quantity q(const char *decimal) { return *Quantity::fromDecimal(QString::fromLatin1(decimal)); }
std::string text(const Money &m) { return m.toDecimal().toStdString(); }
std::string text(const Quantity &v) { return v.toDecimal().toStdString(); }

// Three tiers: 0-50, 50-100 and open above 100; components 0.5, 0.25, 0.25;
// source class 2, user class 1, 2 and 4 by tier, recovery class 2; price
// 2000, rate 20 %.
GroundwaterInput example(const char *volume)
{
    GroundwaterInput in;
    // Each tier is lower bound, width (0 for the open top tier), label and user class. A tier's
    // factor is 0.5 x 2 + 0.25 x class + 0.25 x 2, which gives 1.75, 2 and 2.5.
    in.tiers = {{q("0"), q("50"), QStringLiteral("0 - 50"), q("1")},
                {q("50"), q("50"), QStringLiteral("51 - 100"), q("2")},
                {q("100"), q("0"), QStringLiteral("> 100"), q("4")}};
    in.sourceComponent = q("0.5");
    in.compensationComponent = q("0.25");
    in.recoveryComponent = q("0.25");
    in.sourceWeight = q("2");
    in.recoveryWeight = q("2");
    in.price = Money::rupiah(2000);
    in.referencePrice = Money::rupiah(1500);
    in.ratePercent = q("20");
    in.volume = q(volume);
    return in;
}

TEST(GroundwaterTaxTest, TiersTakeTheVolumeFromTheBottom)
{
    const struct {
        const char *volume;
        int rows;                // tier rows written
        const char *slotVolumes; // NVOL1..3
        const char *npa, *tax;
    } cases[] = {
        {"120", 3, "50|50|20", "475000", "95000"},  // inside the open top tier
        {"100", 3, "50|50|0", "375000", "75000"},   // on a bound: the next tier has a row of volume 0
        {"50", 2, "50|0|0", "175000", "35000"},     // on the first bound
        {"30.5", 1, "30.5|0|0", "106750", "21350"}, // inside the first tier
        {"0", 1, "0|0|0", "0", "0"},                // nothing taken: the first tier's row, volume 0
        {"1000", 3, "50|50|900", "4875000", "975000"},
    };
    // Volume 120 gives 50 x 1.75 x 2,000 = 175,000, then 50 x 2 x 2,000 = 200,000, then 20 x 2.5 x
    // 2,000 = 100,000. That makes NPA 475,000 and tax 20 % = 95,000.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.volume);
        const GroundwaterTax t = ComputeGroundwaterTax(example(c.volume));
        EXPECT_EQ(t.rows.size(), c.rows);
        ASSERT_EQ(t.tierSlots.size(), 3);
        QStringList volumes;
        for (const GroundwaterSlot &s : t.tierSlots)
            volumes << s.volume.toDecimal();
        EXPECT_EQ(volumes.join(QLatin1Char('|')).toStdString(), c.slotVolumes);
        EXPECT_EQ(text(t.npa), c.npa);
        EXPECT_EQ(text(t.tax), c.tax);
        // Tiers above the volume keep their factor and compensation.
        EXPECT_EQ(text(t.tierSlots[2].compensation), "1");
        // The top tier keeps compensation 0.25 x 4 = 1 and factor 2.5 even when the volume stops
        // below it; sourceValue is 0.5 x 2 and recoveryValue 0.25 x 2.
        EXPECT_EQ(text(t.tierSlots[2].factor), "2.5");
        EXPECT_EQ(text(t.sourceValue), "1");
        EXPECT_EQ(text(t.recoveryValue), "0.5");
        for (int i = 0; i < t.rows.size(); ++i) {
            EXPECT_EQ(t.rows[i].order, i + 1);
            EXPECT_EQ(t.rows[i].share, t.tierSlots[i].share);
            EXPECT_EQ(text(t.rows[i].referencePrice), "1500") << "the reference price is shown, not used";
        }
    }
    const GroundwaterTax t = ComputeGroundwaterTax(example("120"));
    EXPECT_EQ(text(t.tierSlots[0].share), "175000");
    EXPECT_EQ(text(t.tierSlots[1].share), "200000");
    EXPECT_EQ(text(t.tierSlots[2].share), "100000");
    EXPECT_EQ(text(t.tierSlots[1].factor), "2");
    EXPECT_EQ(t.rows[2].text, QStringLiteral("> 100"));
}

TEST(GroundwaterTaxTest, AVolumeBelowTheFirstBoundOwesNothing)
{
    GroundwaterInput in = example("5");
    // Raising the first bound to 10 leaves volume 5 outside every tier.
    in.tiers[0].lowerBound = q("10");
    const GroundwaterTax t = ComputeGroundwaterTax(in);
    EXPECT_TRUE(t.rows.isEmpty());
    EXPECT_TRUE(t.sourceValue.isZero());
    EXPECT_TRUE(t.recoveryValue.isZero());
    ASSERT_EQ(t.tierSlots.size(), 3);
    for (const GroundwaterSlot &s : t.tierSlots) {
        EXPECT_TRUE(s.volume.isZero());
        EXPECT_TRUE(s.share.isZero());
    }
    EXPECT_TRUE(t.tax.isZero());
}

TEST(GroundwaterTaxTest, ReliefAndRoundingOnTheExactValue)
{
    const struct {
        const char *price, *volume;
        std::optional<int> relief;
        const char *tax, *relieved;
    } cases[] = {
        {"2000", "120", std::nullopt, "95000", "0"},
        {"2000", "120", 0, "95000", "0"}, // "0" is no relief
        {"2000", "120", 10, "85500", "9500"},
        {"2000", "120", 100, "0", "95000"},
        // NPA 25 at 20 % less 10 %: exactly 4.5, to the even 4 (in binary
        // floating point the product is 4.500000000000001 and would give 5).
        {"25", "1", 10, "4", "0"},
        // NPA 225: 40.5 -> 40, and its relief 4.5 -> 4; together they miss 45 by 1.
        {"25", "9", 10, "40", "4"},
        // NPA 1.75 x 7 x 25 = 306.25 x 20 % = 61.25 -> 61.
        {"25", "7", std::nullopt, "61", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x " + c.volume);
        GroundwaterInput in = example(c.volume);
        if (QByteArray(c.price) == "25") {
            // One tier of FNA 1 (source only), so that NPA is price x volume.
            in.tiers = {{q("0"), q("0"), QStringLiteral("semua"), q("0")}};
            // Class 0 with source 1 and no recovery weight makes the factor 1 x 1 + 0.25 x 0 +
            // 0.25 x 0 = 1.
            in.sourceComponent = q("1");
            in.sourceWeight = q("1");
            in.recoveryWeight = q("0");
            if (QByteArray(c.volume) == "7") {
                // For volume 7, the factor becomes 1.75, giving the 306.25 NPA of the last case.
                in.sourceComponent = q("1.75");
            }
        }
        in.price = rp(c.price);
        // Relief 10 on 95,000 relieves 9,500 and leaves 85,500; relief 100 relieves all of it.
        in.relief = c.relief;
        const GroundwaterTax t = ComputeGroundwaterTax(in);
        EXPECT_EQ(text(t.tax), c.tax);
        EXPECT_EQ(text(t.relief), c.relieved);
    }
}

TEST(GroundwaterTaxTest, SixTiersAtMostAndSlotsOnlyForTiers)
{
    GroundwaterInput in = example("10");
    in.tiers.clear();
    // Seven tiers of width 10 starting at 0, the last one open; only six become slots.
    for (int i = 0; i < 7; ++i)
        in.tiers << VolumeTier{Quantity::whole(i * 10), i == 6 ? Quantity() : q("10"), QString(), q("1")};
    EXPECT_EQ(ComputeGroundwaterTax(in).tierSlots.size(), 6);
    // Keeping the first two tiers gives two slots.
    in.tiers = in.tiers.mid(0, 2);
    EXPECT_EQ(ComputeGroundwaterTax(in).tierSlots.size(), 2) << "the slots beyond the tiers are not written";
}

TEST(GroundwaterTaxTest, InterestCountsFromTheFifteenth)
{
    const struct {
        int year, month;
        QDate received;
        const char *interest;
    } cases[] = {
        {2024, 3, QDate(2024, 4, 15), "0"},    // on the deadline
        {2024, 3, QDate(2024, 4, 16), "1900"}, // the day after: one month
        {2024, 3, QDate(2024, 5, 20), "3800"}, // two months
        {2024, 3, QDate(), "0"},               // no received date
        {2024, 12, QDate(2025, 1, 15), "0"},   // December: the deadline in January of the next year
        {2024, 12, QDate(2025, 1, 16), "1900"},
    };
    // Monthly interest is 2 % of 95,000 = 1,900. For month 3 the deadline is 15 April, so 16 April
    // is one month late and 20 May two.
    for (const auto &c : cases)
        EXPECT_EQ(text(GroundwaterInterest(Money::rupiah(95000), c.received, c.year, c.month)), c.interest)
            << c.year << "-" << c.month << " " << c.received.toString(Qt::ISODate).toStdString();
    // 2 % of 1225 is 24.5: to the even 24.
    EXPECT_EQ(text(GroundwaterInterest(Money::rupiah(1225), QDate(2024, 4, 16), 2024, 3)), "24");
}

TEST(AcquisitionDutyTest, OfficialValuesFromTheFilledParts)
{
    const struct {
        const char *landArea, *landValue, *buildingArea, *buildingValue;
        const char *land, *building, *total; // "-" where not computed
    } cases[] = {
        {"100", "500000", "50", "1000000", "50000000", "50000000", "100000000"},
        {"100", "500000", nullptr, nullptr, "50000000", "-", "50000000"},
        {nullptr, nullptr, "50", "1000000", "-", "50000000", "50000000"},
        {"100", nullptr, nullptr, "1000000", "-", "-", "-"},
        {"12.5", "333.33", nullptr, nullptr, "4166.625", "-", "4166.625"}, // exact, not rounded
    };
    // A null text in a case becomes an absent value, and shown turns an absent result into "-".
    auto area = [](const char *s) { return s ? std::optional<Quantity>(q(s)) : std::nullopt; };
    auto money = [](const char *s) { return s ? std::optional<Money>(rp(s)) : std::nullopt; };
    auto shown = [](const std::optional<Money> &m) { return m ? text(*m) : std::string("-"); };
    for (const auto &c : cases) {
        const OfficialValues v =
            ComputeOfficialValues(area(c.landArea), money(c.landValue), area(c.buildingArea), money(c.buildingValue));
        EXPECT_EQ(shown(v.land), c.land);
        EXPECT_EQ(shown(v.building), c.building);
        EXPECT_EQ(shown(v.total), c.total);
    }
}

TEST(AcquisitionDutyTest, TheDutyOfTheLargerValue)
{
    const struct {
        const char *official, *market;
        bool certificate;
        const char *deduction, *rate;
        std::optional<int> relief;
        const char *base, *net, *duty;
    } cases[] = {
        {"1000000", "900000", false, "600000", "5", 10, "1000000", "400000", "18000"},
        {"1000000", "1000000", false, "0", "5", std::nullopt, "1000000", "1000000", "50000"}, // equal: official
        {"1000000", "800000", true, "0", "5", std::nullopt, "800000", "800000", "40000"},     // certificate: market
        {"1000000", "1200000", false, "0", "5", std::nullopt, "1200000", "1200000", "60000"},
        {"500000", nullptr, false, "600000", "5", std::nullopt, "500000", "-100000", "0"}, // not above NPOPTKP
        {"1000000", nullptr, false, "0", "5", 100, "1000000", "1000000", "0"},
        {"250010", nullptr, false, "0", "5", std::nullopt, "250010", "250010", "12500"}, // 12500.5 -> 12500
        {"250030", nullptr, false, "0", "5", std::nullopt, "250030", "250030", "12502"}, // 12501.5 -> 12502
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.official);
        DutyInput in;
        in.official = rp(c.official);
        if (c.market)
            in.market = rp(c.market);
        in.withCertificate = c.certificate;
        in.deduction = rp(c.deduction);
        in.ratePercent = q(c.rate);
        in.relief = c.relief;
        // First case: official 1,000,000 beats market 900,000, less 600,000 gives 400,000, and 5 %
        // = 20,000 less 10 % = 18,000. At 500,000 against 600,000 the net is -100,000, but the
        // duty stays 0.
        const std::optional<Duty> d = ComputeDuty(in);
        ASSERT_TRUE(d);
        EXPECT_EQ(text(d->base), c.base);
        EXPECT_EQ(text(d->net), c.net);
        EXPECT_EQ(text(d->amount), c.duty);
    }
    EXPECT_FALSE(ComputeDuty(DutyInput{})) << "no official value, no duty";
}

TEST(AcquisitionDutyTest, TaxObjectNumberSplitAndPadded)
{
    // The number is split at the dots and the blanks of an unfilled mask are dropped, so a partly
    // typed number gives empty trailing parts.
    EXPECT_EQ(TaxObjectParts(QStringLiteral("38.09.123.456.789.0001")).join(QLatin1Char('|')),
              QStringLiteral("38|09|123|456|789|0001"));
    EXPECT_EQ(TaxObjectParts(QStringLiteral("38.09.12 .   .   .    ")).join(QLatin1Char('|')),
              QStringLiteral("38|09|12|||"));
    // Parts are zero-padded to 2, 2, 3, 3, 3 and 4 digits: 9 becomes 09, 12 becomes 012, 7 becomes
    // 007 and 1 becomes 0001.
    EXPECT_EQ(TaxObjectNumber({QStringLiteral("38"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("456"),
                               QStringLiteral("7"), QStringLiteral("1")}),
              QStringLiteral("38.09.012.456.007.0001"));
}

} // namespace

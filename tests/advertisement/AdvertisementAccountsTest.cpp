/*
 * Table-driven checks of the two JEN rule functions, IncidentalTariffOfJen and
 * OtherMediaTermsOfJen. The JEN value is streamed into each failure message, so a failing case
 * names itself.
 */
#include "advertisement/rules/AdvertisementAccounts.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvertisementAccounts, IncidentalTariffByJen)
{
    struct Case {
        int jen;
        const char *tariffType, *placement;
    };
    // Covers both ends of each JEN group, and 76 and 99, which lie outside every group and must
    // give two empty strings. JEN 94 and 96 check that only the placement is set.
    const Case cases[] = {
        {77, "1", "1"}, {79, "1", "1"}, {80, "3", "2"}, {82, "3", "2"}, {91, "1", "2"},
        {93, "1", "2"}, {94, "", "2"},  {96, "", "2"},  {76, "", ""},   {99, "", ""},
    };
    for (const Case &c : cases) {
        const IncidentalTariff t = IncidentalTariffOfJen(c.jen);
        EXPECT_EQ(t.tariffType, QString::fromLatin1(c.tariffType)) << c.jen;
        EXPECT_EQ(t.placement, QString::fromLatin1(c.placement)) << c.jen;
    }
}

TEST(AdvertisementAccounts, OtherMediaPeriodAndMediaCodeByJen)
{
    struct Case {
        int jen, year, month;
        QDate from, to;
        const char *kdre;
    };
    // February 2024 ends on the 29th and February 2023 on the 28th, which tests the month-end
    // arithmetic. JEN 85 ignores the month given, and 83 has no media code.
    const Case cases[] = {
        {85, 2024, 2, QDate(2024, 1, 1), QDate(2024, 12, 31), "B"},
        {83, 2024, 2, QDate(2024, 2, 1), QDate(2024, 2, 29), ""},
        {86, 2023, 2, QDate(2023, 2, 1), QDate(2023, 2, 28), "U"},
        {84, 2024, 12, QDate(2024, 12, 1), QDate(2024, 12, 31), "M"},
        {90, 2024, 4, QDate(2024, 4, 1), QDate(2024, 4, 30), "A"},
    };
    for (const Case &c : cases) {
        const OtherMediaTerms t = OtherMediaTermsOfJen(c.jen, c.year, c.month);
        EXPECT_EQ(t.from, c.from) << c.jen;
        EXPECT_EQ(t.to, c.to) << c.jen;
        EXPECT_EQ(t.kdre, QString::fromLatin1(c.kdre)) << c.jen;
    }
}

} // namespace

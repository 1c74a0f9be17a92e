/*
 * Checks that ReturnTableOfTaxKind maps each listed tax kind code to its return table and gives an
 * empty string for any other text, including a leading zero or space, empty input and unlisted
 * codes.
 */
#include "rules/TaxKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(ReturnTableOfTaxKindTest, MapsEveryKindExactly)
{
    const struct {
        const char *ayt;
        const char *table;
    } cases[] = {
        {"1", "sptht"},  {"2", "sptrm"}, {"3", "spthi"},  {"4", "sptre"},    {"7", "sptpk"},
        {"8", "sptibt"}, {"9", "sptbr"}, {"11", "spttb"}, {"23", "sptaset"}, {"5", ""},
        {"10", ""},      {"01", ""},     {" 1", ""},      {"", ""},          {"6", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReturnTableOfTaxKind(QString::fromLatin1(c.ayt)), QString::fromLatin1(c.table)) << c.ayt;
}

} // namespace

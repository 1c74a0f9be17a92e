/*
 * Checks a lookup combo over the districts dataset. It lists three rows and starts with no choice.
 * Choosing a name moves the dataset to that row, and an unknown name is refused.
 */
#include "support/DistrictsDataset.h"

#include "platform/ui/LookupCombo.h"

using platform::ui::LookupCombo;

namespace {

class LookupComboTest : public testsupport::DistrictsDataset {};

TEST_F(LookupComboTest, LookupChoiceMovesTheDataset)
{
    LookupCombo combo;
    combo.setQuery(&q, QStringLiteral("NMKEC"));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_FALSE(combo.hasChoice());
    ASSERT_TRUE(combo.choose(QStringLiteral("Tengah")));
    EXPECT_EQ(q.asInteger(QStringLiteral("KEC")), 3);
    EXPECT_FALSE(combo.choose(QStringLiteral("Barat")));
}

} // namespace

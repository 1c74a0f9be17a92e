/*
 * Checks the mapping from grants, pairs of a group code and an item index, to the names of the
 * menu entries they enable. The first test traces single grants one at a time. The second collects
 * every item of every group from RightsGroups() and expects their entries to be exactly MainMenu's
 * controlled entries, plus three entries outside that list.
 */
#include "office/MenuRights.h"
#include "app/MainMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuRights, ItemsEnableTheirEntriesAndNothingElse)
{
    struct Case {
        Grant grant;
        QStringList entries;
    };
    // Worked cases: most items map to their group code plus the index, and admin uses ad, with
    // admin 4 giving ad5. Items without an entry, pdp items, a negative index and a code in
    // another case enable nothing.
    const Case cases[] = {
        {{QStringLiteral("tgh"), 1}, {QStringLiteral("tgh1")}},
        {{QStringLiteral("tgh"), 7}, {QStringLiteral("tgh7")}},
        {{QStringLiteral("admin"), 2}, {QStringLiteral("ad2")}},
        {{QStringLiteral("admin"), 4}, {QStringLiteral("ad5")}},
        {{QStringLiteral("admin"), 5}, {}},
        {{QStringLiteral("ttp"), 5}, {QStringLiteral("ttp5")}},
        {{QStringLiteral("ttp"), 7}, {}},
        {{QStringLiteral("str"), 7}, {QStringLiteral("str7")}},
        {{QStringLiteral("bpd"), 2}, {QStringLiteral("bpd2")}},
        {{QStringLiteral("aplikasi"), 2}, {QStringLiteral("Mlogin")}},
        {{QStringLiteral("aplikasi"), 1}, {}},
        {{QStringLiteral("pdp"), 0}, {}},
        {{QStringLiteral("pdp"), 5}, {}},
        {{QStringLiteral("bk"), -1}, {}},
        {{QStringLiteral("Tgh"), 1}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EntriesEnabledBy({c.grant}), c.entries) << c.grant.first.toStdString() << " " << c.grant.second;
}

TEST(MenuRights, EveryGroupHasItsOwnCodeAndTheItemsCoverEveryControlledEntry)
{
    QStringList codes, entries;
    QList<Grant> all;
    for (const RightsGroup &g : RightsGroups()) {
        EXPECT_LE(g.code.size(), 10);
        codes << g.code;
        for (int i = 0; i < g.items.size(); ++i)
            all.append({g.code, i});
    }
    codes.removeDuplicates();
    // Eight distinct codes are expected, so no two groups share a code.
    EXPECT_EQ(codes.size(), 8);
    EXPECT_EQ(AdminGroupCode(), QStringLiteral("admin"));
    entries = EntriesEnabledBy(all);
    // removeOne both checks that each of the three entries appears and drops one copy of it,
    // leaving only the controlled entries to compare.
    for (const char *always : {"Maplikasi", "Mlogin", "Mbukupanduan"})
        EXPECT_TRUE(entries.removeOne(QString::fromLatin1(always))) << always;
    QStringList controlled = MainMenu::rightsControlledEntries();
    // Both lists are sorted, so the comparison ignores order.
    entries.sort();
    controlled.sort();
    EXPECT_EQ(entries, controlled);
}

} // namespace

/*
 * Checks the rules that CategoryTable has to keep and the lists and names that ItemsCategory
 * derives from it. The first tests walk the rows and compare fields with each other, so a new row
 * is covered without touching them. The last two compare with literal names, so adding, moving or
 * reflagging a category can require a change there. SCOPED_TRACE puts the row's name or the case's
 * index into a failure message.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"

namespace ItemsDefinition {
namespace {

using Strings = std::vector<std::string>;

TEST(CategoryTableTest, NamesAreUniqueAndFound) {
    std::set<std::string_view> names;
    for (const CategoryInfo& info : CategoryTable) {
        SCOPED_TRACE(std::string(info.Name));
        EXPECT_FALSE(info.Name.empty());
        EXPECT_TRUE(names.insert(info.Name).second);
        // Compares addresses: the lookup has to return the table's own row, not an equal copy.
        EXPECT_EQ(FindCategory(info.Name), &info);
    }
    EXPECT_EQ(FindCategory("Pets"), nullptr);
    EXPECT_EQ(FindCategory(""), nullptr);
}

TEST(CategoryTableTest, AGroupIsHeadedByACategoryOfTheSameKindThatShowsIt) {
    for (const CategoryInfo& info : CategoryTable) {
        if (info.Group.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(info.Name));
        const CategoryInfo* head = FindCategory(info.Group);
        // ASSERT rather than EXPECT, because the lines below dereference head. A failure here ends
        // the test, and later rows go unchecked.
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(head->Group.empty()) << "groups do not nest";
        EXPECT_EQ(head->Kind, info.Kind);
        EXPECT_NE(head->Layer, CategoryLayer::None);
        // The member shows on its head's layer, and its requirement lines sort with the head's.
        EXPECT_EQ(info.Layer, CategoryLayer::None);
        EXPECT_EQ(info.BarRow, -1);
        EXPECT_EQ(info.RequirementOrder, head->RequirementOrder);
        if (head->Layer == CategoryLayer::Tabs) {
            EXPECT_FALSE(info.Icon.empty()) << "a tab shows its category's icon";
        }
    }
}

TEST(CategoryTableTest, BorrowedIconsAreOfACategoryOfTheSameKindWithItsOwn) {
    for (const CategoryInfo& info : CategoryTable) {
        if (info.IconsOf.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(info.Name));
        const CategoryInfo* owner = FindCategory(info.IconsOf);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->Kind, info.Kind);
        // Borrowing goes one step only, as IconsOf does a single lookup and would not follow a
        // second link.
        EXPECT_TRUE(owner->IconsOf.empty());
    }
}

TEST(CategoryTableTest, EveryBarButtonOpensALayerAndTheRowsHaveNoGaps) {
    // Bar row to the columns used in it. Both containers are sorted, which the gap check after the
    // loop relies on.
    std::map<int, std::set<int>> rows;
    for (const CategoryInfo& info : CategoryTable) {
        SCOPED_TRACE(std::string(info.Name));
        if (info.Layer != CategoryLayer::None) {
            EXPECT_FALSE(info.Icon.empty());
        }
        if (info.BarRow < 0) {
            continue;
        }
        EXPECT_NE(info.Layer, CategoryLayer::None);
        EXPECT_TRUE(rows[info.BarRow].insert(info.BarColumn).second) << "one button a place";
    }
    int expectedRow = 0;
    for (const auto& [row, columns] : rows) {
        // Rows come out in ascending order, so they must read 0, 1, 2 and so on.
        EXPECT_EQ(row, expectedRow++);
        EXPECT_EQ(*columns.begin(), 0);
        // Distinct columns that start at 0 have no gap exactly when the last is the count less
        // one: {0, 1, 2} passes with 2 == 2, while {0, 2} fails with 2 against 1.
        EXPECT_EQ(*columns.rbegin(), static_cast<int>(columns.size()) - 1);
    }
}

TEST(CategoryTableTest, ChainsPaymentsAndCellsFitTheKind) {
    std::set<int> achievements;
    for (const CategoryInfo& info : CategoryTable) {
        SCOPED_TRACE(std::string(info.Name));
        // Comparing two conditions makes the rule hold both ways: every inventory row has the
        // inventory chain, and no other kind has it. The job rule below is one-way, so a job
        // category may go without the job chain.
        EXPECT_EQ(info.Chain == CategoryChain::Inventory, info.Kind == CategoryKind::Inventory);
        EXPECT_EQ(info.Chain == CategoryChain::Course, info.Kind == CategoryKind::Education);
        if (info.Chain == CategoryChain::Job) {
            EXPECT_EQ(info.Kind, CategoryKind::Job);
        }
        if (info.Unique) {
            EXPECT_EQ(info.Chain, CategoryChain::Inventory);
            EXPECT_NE(info.Payment, CategoryPayment::Newest) << "a unique category holds no older item";
        }
        if (info.DowngradedOnQuit) {
            EXPECT_TRUE(info.Unique) << "the downgrade takes the one held item";
        }
        if (info.Payment != CategoryPayment::None || info.LostOnDismissal) {
            EXPECT_NE(info.Chain, CategoryChain::None) << "only held items pay or are lost";
        }
        if (info.Cell != CategoryCell::Plain || info.PremiumNote) {
            EXPECT_EQ(info.Kind, CategoryKind::Inventory);
        }
        // Either both tools are named or neither is.
        EXPECT_EQ(info.FirstTool.empty(), info.SecondTool.empty());
        if (info.AchievementOrder > 0) {
            // Distinct orders mean that GetAchievementCategories never has a tie to settle.
            EXPECT_TRUE(achievements.insert(info.AchievementOrder).second);
        }
    }
}

// The lists the game reads off the table, in the orders the screens, payments and saves rely on.
TEST(CategoryTableTest, DerivedListsKeepTheirOrders) {
    // Each pair holds the derived list, then the expected one. Order counts in the comparison, and
    // an unknown group head gives an empty list.
    const std::vector<std::pair<Strings, Strings>> cases{
        {ItemsCategory::GetInventoryCategories(),
         {"Food", "Accommodation", "Marital", "Clothes", "Transport", "Lovers"}},
        {ItemsCategory::GetAllCategories(),
         {"Food", "Accommodation", "Marital", "Clothes", "Transport", "Lovers", "Job", "AdditionalJob",
          "Education"}},
        {ItemsCategory::GetJobCategories(), {"Job", "AdditionalJob"}},
        {ItemsCategory::GetFireCategories(),
         {"Food", "Accommodation", "Marital", "Clothes", "Transport", "Lovers", "Job"}},
        {ItemsCategory::GetWelfareCategories(), {"Health", "Happiness"}},
        {ItemsCategory::GetQuitDowngradeCategories(), {"Food", "Accommodation", "Marital", "Clothes"}},
        {ItemsCategory::GetAchievementCategories(),
         {"Job", "Education", "Food", "Accommodation", "Transport", "Clothes", "Marital", "Lovers"}},
        {ItemsCategory::GetGroup(ItemsCategory::Marital), {"Marital", "Lovers"}},
        {ItemsCategory::GetGroup(ItemsCategory::Job), {"Job", "AdditionalJob"}},
        {ItemsCategory::GetGroup(ItemsCategory::Food), {"Food"}},
        {ItemsCategory::GetGroup("Pets"), {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].first, cases[i].second);
    }
}

TEST(CategoryTableTest, GroupAndSectionNames) {
    EXPECT_EQ(ItemsCategory::GroupOf(ItemsCategory::Lovers), "Marital");
    EXPECT_EQ(ItemsCategory::GroupOf(ItemsCategory::AdditionalJob), "Job");
    EXPECT_EQ(ItemsCategory::GroupOf(ItemsCategory::Job), "Job");
    EXPECT_EQ(ItemsCategory::GroupOf("Pets"), "Pets");
    EXPECT_EQ(ItemsCategory::IconsOf(ItemsCategory::AdditionalJob), "Job");
    // Sharing a group does not mean sharing icons: "Lovers" belongs to "Marital" but keeps its own
    // folder.
    EXPECT_EQ(ItemsCategory::IconsOf(ItemsCategory::Lovers), "Lovers");
    EXPECT_EQ(ItemsCategory::IconsOf("Pets"), "Pets");
    EXPECT_EQ(ItemsCategory::Section(ItemsCategory::Job, 2), "JobSection3");
}

}  // namespace
}  // namespace ItemsDefinition

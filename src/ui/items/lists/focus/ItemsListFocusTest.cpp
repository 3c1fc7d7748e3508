/*
 * Checks the focus rules in two ways. The fixture runs the installer's whole chain over lists
 * built from the real container, taking items through Core and watching the focused name move. The
 * plain test builds single rules by hand, to check what they return when a key, a rule or a
 * remembered row is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/items/lists/DelimiterItem.h"
#include "ui/items/lists/builders/AggregateItemsListBuilder.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"
#include "ui/items/lists/focus/AggregateItemsFocus.h"
#include "ui/items/lists/focus/CategoryChangeFocusDecorator.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/lists/focus/ItemsListFocusInstaller.h"
#include "ui/items/lists/focus/ItemsListPrefs.h"
#include "ui/items/lists/focus/PrefsItemsFocus.h"
#include "ui/items/model/Item.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsListView {
namespace {

class ItemsListFocusTest : public ::testing::Test {
protected:
    int FocusOf(const std::string& key) { return Focus->GetFocusedItemIndex(key, Builder->GetItems(key)); }
    std::string FocusedName(const std::string& key) {
        Items items = Builder->GetItems(key);
        const int index = Focus->GetFocusedItemIndex(key, items);
        // An index outside the list, NotFound included, turns into "-", so a failed lookup shows
        // as a name mismatch instead of an out-of-range read.
        return index >= 0 && index < static_cast<int>(items.size()) ? items[index]->Name() : "-";
    }

    // Must stay the first member: Builder and Focus are initialised from its container, and
    // members are initialised in the order of declaration.
    ItemsViewIntegration::Testing::ItemsCore Core;
    std::shared_ptr<AggregateItemsListBuilder> Builder =
        Core.Life->Container.Instantiate<ItemsListBuilderFactory>()->CreateItemsListBuilder();
    std::shared_ptr<IFocus> Focus = ItemsListFocusInstaller::CreateItemsListFocus(Core.Life->Container);
};

TEST_F(ItemsListFocusTest, ListsOpenOnWhatThePlayerNeedsNext) {
    // Nothing held: the first plain item after the delimiter, the first course, the first job.
    EXPECT_EQ(FocusedName("Food"), "Food1");
    EXPECT_EQ(FocusedName("Education"), "Education1");
    EXPECT_EQ(FocusedName("Job1"), "Job1.1");

    Core.Take("Food3");
    EXPECT_EQ(FocusedName("Food"), "Food4") << "the row after the held one";
    // Food12 is now the last owned row, and the earlier Food3 no longer matters, because the rule
    // searches for owned rows from the end.
    Core.Take("Food12");
    EXPECT_EQ(FocusedName("Food"), "Food12") << "the held one when nothing follows";

    Core.Take("Job1.1");
    EXPECT_EQ(FocusedName("Job1"), "AdditionalJob1.1") << "the next job of the career";
    // A level without the next job falls back to the first job of the level.
    EXPECT_EQ(FocusedName("Job3"), "Job3.1");
}

TEST(ItemsListFocusRulesTest, ChainsAndFallbacks) {
    Items items{std::make_shared<DelimiterItem>(), std::make_shared<ItemsView::Item>("A", "Food")};
    // Neither a keyed rule nor a default is set yet, so there is nothing to ask.
    AggregateItemsFocus none;
    EXPECT_EQ(none.GetFocusedItemIndex("Food", items), IFocus::NotFound);

    auto prefs = std::make_shared<ItemsListPrefs>();
    prefs->SetFocusedItemIndex("Food", 1);
    auto remembered = std::make_shared<PrefsItemsFocus>(prefs);
    // The rule reads the index stored under the key and does not look at the items.
    EXPECT_EQ(remembered->GetFocusedItemIndex("Food", items), 1);
    EXPECT_EQ(remembered->GetFocusedItemIndex("Clothes", items), IFocus::NotFound);

    CategoryChangeFocusDecorator renamed("Marital1", "Food", remembered);
    // Marital1 has no remembered row itself; the 1 is the one stored for Food.
    EXPECT_EQ(renamed.GetFocusedItemIndex("Marital1", items), 1);
    // Only the target key is renamed, so Marital2 is looked up under its own name and finds
    // nothing.
    EXPECT_EQ(renamed.GetFocusedItemIndex("Marital2", items), IFocus::NotFound);

    // The same aggregate that gave NotFound above now answers through its default.
    none.SetDefaultFocus(remembered);
    EXPECT_EQ(none.GetFocusedItemIndex("Food", items), 1);
}

}  // namespace
}  // namespace ItemsListView

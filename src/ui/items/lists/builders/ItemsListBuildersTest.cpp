/*
 * Checks the list builders in two ways. The fixture tests ask the builder made by the factory for
 * the lists of real keys, over the catalogue that ItemsCore provides, and compare names,
 * categories, payments and order. The composer tests wrap fixed lists in the row, concatenation
 * and delimiter builders and compare a compact text of the resulting structure. Expected names and
 * numbers depend on the catalogue, so a change there can require a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/items/lists/DelimiterItem.h"
#include "ui/items/lists/GroupItem.h"
#include "ui/items/lists/builders/AggregateItemsListBuilder.h"
#include "ui/items/lists/builders/ConcatItemsListBuilder.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/builders/ItemsListBuilderDelimiterDecorator.h"
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"
#include "ui/items/lists/builders/ItemsListBuilderRowComposerDecorator.h"
#include "ui/items/lists/builders/ItemsListSectionsResolver.h"
#include "ui/items/lists/builders/WelfareInfoItemsListBuilder.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/items/welfare/WelfareInfoItem.h"

namespace ItemsListView {
namespace {

using ItemsView::PaymentType;

// Turns a list into names for comparison, writing a delimiter as "|" plus its title, so an
// untitled one is just "|". The category is tested first because the static cast is valid only for
// a real DelimiterItem.
std::vector<std::string> Names(const Items& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item->Category() == DelimiterItem::CategoryName
                            ? "|" + std::string(static_cast<const DelimiterItem&>(*item).Title())
                            : item->Name());
    }
    return names;
}

class ItemsListBuildersTest : public ::testing::Test {
protected:
    ItemsViewIntegration::Testing::ItemsCore Core;
    // Core must stay declared above this member, since members are initialised in order of
    // declaration and this one uses its container.
    std::shared_ptr<AggregateItemsListBuilder> Builder =
        Core.Life->Container.Instantiate<ItemsListBuilderFactory>()->CreateItemsListBuilder();
};

// The level 2 list has ten entries: an untitled delimiter, five main jobs, a titled delimiter and
// three additional jobs. Level 3 has no additional jobs, and then their delimiter is absent too.
TEST_F(ItemsListBuildersTest, JobLevelsListMainJobsThenTitledAdditionalOnesOnlyWhereTheLevelHasThem) {
    Items job2 = Builder->GetItems("Job2");
    EXPECT_EQ(Names(job2), (std::vector<std::string>{"|", "Job2.1", "Job2.2", "Job2.3", "Job2.4", "Job2.5",
                                                     "|Additional jobs", "AdditionalJob2.1",
                                                     "AdditionalJob2.2", "AdditionalJob2.3"}));
    for (const auto& item : job2) {
        if (item->Category() != DelimiterItem::CategoryName) {
            EXPECT_EQ(item->Category(), "Job") << item->Name();
        }
    }
    // Index 0 is the delimiter, so the first job stands at index 1.
    auto first = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(job2[1]);
    ASSERT_TRUE(first);
    const ItemsView::Payment payment = first->GetPayment();
    EXPECT_FALSE(payment.HasOneTimePart());
    EXPECT_EQ(payment.MonthlyPart.Type, PaymentType::Income);
    EXPECT_EQ(payment.MonthlyPart.Value, ProjectUtils::BigNumber(900));

    EXPECT_EQ(Names(Builder->GetItems("Job3")),
              (std::vector<std::string>{"|", "Job3.1", "Job3.2", "Job3.3", "Job3.4", "Job3.5"}));
    // Every level from 1 to the highest has its list.
    for (int level = 1; level <= 7; ++level) {
        // More than one entry means that at least something follows the delimiter.
        EXPECT_GT(Builder->GetItems("Job" + std::to_string(level)).size(), 1u) << level;
    }
    EXPECT_TRUE(Builder->GetItems("Job8").empty());
}

// Each key must give a delimiter and then cells of one category, without premium items and with
// prices that never fall. The key and the category can differ: "Marital2" lists items of the
// category "Lovers".
TEST_F(ItemsListBuildersTest, InventoryListsHoldTheMainSectionOfTheirCategoryCheapestFirst) {
    struct Case {
        std::string Key;
        std::string Category;
        std::size_t Count;
    };
    for (const Case& c : std::vector<Case>{{"Food", "Food", 12},
                                           {"Marital1", "Marital", 8},
                                           {"Marital2", "Lovers", 0},
                                           {"Transport", "Transport", 0}}) {
        Items items = Builder->GetItems(c.Key);
        ASSERT_FALSE(items.empty()) << c.Key;
        EXPECT_EQ(items[0]->Category(), DelimiterItem::CategoryName) << c.Key;
        // A count of 0 in the table means that the size is not checked; otherwise the delimiter
        // adds one, so 12 food items make a list of 13.
        if (c.Count) {
            EXPECT_EQ(items.size(), c.Count + 1) << c.Key;
        }
        ProjectUtils::BigNumber previous(0);
        for (std::size_t i = 1; i < items.size(); ++i) {
            auto cell = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(items[i]);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Category(), c.Category) << cell->Name();
            // Searching backwards from position 0 can match only at the start, so this rejects the
            // prefix and not the word elsewhere in a name.
            EXPECT_EQ(cell->Name().rfind("Premium", 0), std::string::npos) << cell->Name();
            auto record = Core.Get<CoreItems::InventoryLibrary>()->GetItem(cell->Name());
            // Equal neighbouring prices are allowed. The price is read from the library record, so
            // the order is checked against the catalogue and not against the cell.
            EXPECT_GE(record->PaymentPerMonth, previous) << cell->Name();
            previous = record->PaymentPerMonth;
        }
    }
    Items food = Builder->GetItems("Food");
    EXPECT_EQ(food[1]->Name(), "Food1");
    // The delimiter at index 0 makes the index equal to the number in the name, as long as the
    // catalogue numbers the food by rising price.
    auto food3 = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(food[3]);
    EXPECT_EQ(food3->Name(), "Food3");
    EXPECT_EQ(food3->GetPayment().MonthlyPart.Value, ProjectUtils::BigNumber(120));
    EXPECT_EQ(food3->GetPayment().MonthlyPart.Type, PaymentType::Expenses);
}

TEST_F(ItemsListBuildersTest, EducationListsTheCoursesByLevelWithTheirTerm) {
    Items items = Builder->GetItems("Education");
    // Index 9 is read below, so at least ten entries are needed; the assertion ends the test
    // before an access out of range.
    ASSERT_GT(items.size(), 9u);
    EXPECT_EQ(items[0]->Category(), DelimiterItem::CategoryName);
    EXPECT_EQ(items[1]->Name(), "Education1");
    EXPECT_EQ(items[9]->Name(), "Education9");
    auto third = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(items[3]);
    EXPECT_EQ(third->Category(), "Education");
    EXPECT_EQ(third->GetPayment().Duration(), 9u);
    EXPECT_FALSE(third->GetPayment().HasOneTimePart());
}

TEST_F(ItemsListBuildersTest, EveryCallMakesFreshCellsAndUnknownKeysGiveNothing) {
    // Both temporary lists live until the whole comparison is done, so different addresses really
    // mean different cells and not memory used again.
    EXPECT_NE(Builder->GetItems("Food")[1], Builder->GetItems("Food")[1]);
    EXPECT_TRUE(Builder->GetItems("Marital").empty() || Builder->GetItems("Marital")[0]);
    EXPECT_TRUE(Builder->GetItems("Nothing").empty());
    // Setting a null builder for a key makes that key give an empty list. GoogleTest builds a new
    // fixture for each test, so the change stays within this one.
    Builder->SetBuilder("Food", nullptr);
    EXPECT_TRUE(Builder->GetItems("Food").empty());
}

TEST_F(ItemsListBuildersTest, WelfareListsAreTheirInformationCell) {
    struct Case {
        std::string Key;
        GameCore::WelfareType Type;
    };
    WelfareInfoItemsListBuilder info;
    for (const Case& c : std::vector<Case>{{"Health", GameCore::WelfareType::Health},
                                           {"Happiness", GameCore::WelfareType::Happiness},
                                           {"LifeTime", GameCore::WelfareType::LifeTime}}) {
        // "LifeTime" is asked of the information builder directly, which exercises its fallback
        // type; the other two keys go through the whole aggregate.
        const Items items = c.Key == "LifeTime" ? info.GetItems(c.Key) : Builder->GetItems(c.Key);
        ASSERT_EQ(items.size(), 1u) << c.Key;
        auto cell = std::dynamic_pointer_cast<const ItemsView::WelfareInfoItem>(items[0]);
        ASSERT_TRUE(cell) << c.Key;
        EXPECT_EQ(cell->Type(), c.Type);
        EXPECT_EQ(cell->Name(), c.Key + "Info");
        EXPECT_EQ(cell->Category(), "WelfareInfo");
    }
    EXPECT_NE(Builder->GetItems("Health")[0], Builder->GetItems("Health")[0]) << "made afresh";
}

// A job's index is its level less one, so "Job3.2" gives 2, and additional jobs count by level in
// the same way. For "Marital" the index is the tab of the item's own category: "Lovers1" is on the
// second tab and gives 1. "Food1" exists but belongs to neither partner tab, and "Nobody" is not
// in the library, so both give -1.
TEST_F(ItemsListBuildersTest, SectionsResolverFindsJobLevelsAndPartnerLists) {
    ItemsListSectionsResolver resolver(Core.Get<CoreItems::JobLibrary>(),
                                       Core.Get<CoreItems::InventoryLibrary>());
    struct Case {
        std::string Category, Item;
        int Index;
    };
    for (const Case& c : std::vector<Case>{{"Job", "Job3.2", 2},
                                           {"Job", "AdditionalJob5.1", 4},
                                           {"Job", "Job9.9", -1},
                                           {"Marital", "Marital4", 0},
                                           {"Marital", "Lovers1", 1},
                                           {"Marital", "Food1", -1},
                                           {"Marital", "Nobody", -1},
                                           {"Food", "Food1", -1}}) {
        EXPECT_EQ(resolver.GetSectionIndex(c.Category, c.Item), c.Index) << c.Category << " " << c.Item;
    }
}

// Gives the same name and category pairs for any key, as new items on each call, so the composers
// can be tested without a catalogue.
class FixedBuilder final : public IItemsListBuilder {
public:
    explicit FixedBuilder(std::vector<std::pair<std::string, std::string>> items)
        : m_Items(std::move(items)) {}
    Items GetItems(std::string_view) override {
        Items result;
        for (const auto& [name, category] : m_Items) {
            result.push_back(std::make_shared<ItemsView::Item>(name, category));
        }
        return result;
    }

private:
    std::vector<std::pair<std::string, std::string>> m_Items;
};

// Writes a list as one string: a group as its children's names in brackets, a delimiter as "|",
// any other item as its name. One-letter names keep the result readable.
std::string Shape(const Items& items) {
    std::string shape;
    for (const auto& item : items) {
        if (auto group = std::dynamic_pointer_cast<const GroupItem>(item)) {
            shape += "[";
            for (const auto& child : group->Items()) {
                shape += child->Name();
            }
            shape += "]";
        } else {
            shape += item->Category() == DelimiterItem::CategoryName ? "|" : item->Name();
        }
    }
    return shape;
}

TEST(ItemsListComposersTest, RowsConcatenationAndCategoryDelimiters) {
    auto services = std::make_shared<FixedBuilder>(std::vector<std::pair<std::string, std::string>>{
        {"a", "Video"}, {"b", "Video"}, {"c", "Video"}, {"d", "Main"}, {"e", "Main"}, {"f", "Main"}});
    // The predicate picks the three videos, so they stand alone, while d, e and f fill rows of two
    // and leave f in a short last row.
    auto rows = std::make_shared<ItemsListBuilderRowComposerDecorator>(
        services, 2, [](const ItemsView::Item& item) { return item.Category() == "Video"; });
    auto info =
        std::make_shared<FixedBuilder>(std::vector<std::pair<std::string, std::string>>{{"i", "Info"}});
    auto store =
        std::make_shared<FixedBuilder>(std::vector<std::pair<std::string, std::string>>{{"s", "Store"}});
    // Concatenation nests: the information item comes first, then the rows, then the store item.
    ConcatItemsListBuilder screen(info, std::make_shared<ConcatItemsListBuilder>(rows, store));
    EXPECT_EQ(Shape(screen.GetItems("Health")), "iabc[de][f]s");
    EXPECT_EQ(Shape(rows->GetItems("Health")), "abc[de][f]");

    // Without a predicate all items are packed. Six items fill two rows of three exactly, and no
    // empty group follows them.
    ItemsListBuilderRowComposerDecorator threes(services, 3);
    EXPECT_EQ(Shape(threes.GetItems("x")), "[abc][def]");

    // A delimiter appears where the category changes, between c and d, and not before the first
    // item.
    ItemsListBuilderDelimiterDecorator delimited(services);
    EXPECT_EQ(Shape(delimited.GetItems("x")), "abc|def");
}

}  // namespace
}  // namespace ItemsListView

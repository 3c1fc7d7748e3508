#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "store/view/testing/StoreWindowWorld.h"

namespace StoreView {
namespace {

using Testing::StoreWindowWorld;

std::string TextAt(engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    auto* text = object ? object->GetComponent<engine::widgets::Text>() : nullptr;
    return text ? text->GetText() : "?";
}

TEST(StoreWindowTest, OpensAtTheSectionsPageAndFocusesItsHeader) {
    StoreWindowWorld world;
    world.Open(StoreSection::Coins);
    ASSERT_NE(world.Pages(), nullptr);
    EXPECT_EQ(world.Pages()->CurrentPage(), 0) << "the main page's coins, never the coins page";
    engine::GameObject* header = world.Row(StoreRow(StoreSection::Coins));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(TextAt(*header, "Label"), "Coins");
    EXPECT_FLOAT_EQ(world.List()->GetScrollOffset(), world.List()->GetScrollOffset(2)) << "scrolled to it";

    world.Open(StoreSection::IncomeX2);
    EXPECT_EQ(world.Pages()->CurrentPage(), world.Pages()->Pages()->PagesCount() - 1)
        << "the old page, the last";
    engine::GameObject* income = world.Row(StoreRow(StoreSection::IncomeX2));
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(TextAt(*income, "Label"), "Income x2");
}

TEST(StoreWindowTest, ACellShowsItsItemAndACoinsItemBuysAtOnce) {
    StoreWindowWorld world;
    world.Open(StoreSection::Coins);
    engine::GameObject* row = world.Row(StoreRow(TriplexItem(ItemType::Coins, "Coins1", "Coins2", "Coins3")));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetChildCount(), 3);
    engine::GameObject& cell = *row->GetChild(0);
    EXPECT_EQ(TextAt(cell, "Buy/Label"), "$0.99");
    EXPECT_TRUE(cell.Find("Buy")->IsActiveSelf());
    EXPECT_FALSE(cell.Find("Bought")->IsActiveSelf());
    world.Screens.Tap(*cell.Find("Buy"));
    EXPECT_EQ(world.Payments->Asked, (std::vector<std::string>{"Coins1"}))
        << "a paid item goes to the payment";
}

}  // namespace
}  // namespace StoreView

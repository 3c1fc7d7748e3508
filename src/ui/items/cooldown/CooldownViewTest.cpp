/*
 * Drives a real cell through a cooldown in a test world: a tap starts it, ticks move the tweens
 * and the server clock ends it. The fixture finds the cell's tools once, and the tests read their
 * scale, sprites and active state. Two further tests check the sprite table and the item provider
 * by name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/widgets/Image.h"
#include "ui/items/activation/testing/ActivationWorld.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/cooldown/InventoryItemProvider.h"
#include "ui/items/cooldown/SpriteAtlas.h"
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"

namespace ItemsCooldownView {
namespace {

using ItemsViewIntegration::Testing::ActivationWorld;

class CooldownViewTest : public ::testing::Test {
protected:
    CooldownViewTest() {
        Cell = World.ShowCell("Food1");
        Tools = Cell->Find("Icon/CooldownTools");
        // A cell without tools leaves Animation null, which the first test asserts before it
        // touches Tools.
        Animation = Tools ? Tools->GetComponent<CooldownAnimationBehaviour>() : nullptr;
    }

    float Scale() const { return Tools->GetRectTransform().GetLocalScale().X; }
    std::string Sprite(const char* path) const {
        return Tools->Find(path)->GetComponent<engine::widgets::Image>()->GetSprite();
    }
    engine::Rgba IconColour() const {
        return Cell->Find("Icon")->GetComponent<engine::widgets::Image>()->GetColour();
    }
    // The tick after the tap lets the cell react; the tests then look at it from its first frame
    // of work.
    void StartFood1() {
        World.TapTake("Food1");
        World.Tick();
    }

    ActivationWorld World;
    engine::GameObject* Cell = nullptr;
    engine::GameObject* Tools = nullptr;
    CooldownAnimationBehaviour* Animation = nullptr;
};

TEST_F(CooldownViewTest, TheCoolingCellShowsTheToolsOfItsCategoryGrowingInOverTheHiddenIcon) {
    ASSERT_NE(Animation, nullptr);
    EXPECT_FALSE(Tools->IsActiveSelf());
    EXPECT_EQ(Sprite("Position0/Tool"), "Icons/Pan");
    EXPECT_EQ(Sprite("Position1/Tool"), "Icons/Spatula");
    // Taken before the tap, since the cooldown changes the icon's colour.
    const engine::Rgba normal = IconColour();

    StartFood1();
    ASSERT_EQ(World.Core.Cell("Food1")->GetState(), ItemsView::InventoryItem::State::SpeedUp);
    EXPECT_TRUE(Animation->IsPlaying());
    EXPECT_TRUE(Tools->IsActiveSelf());
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_FALSE(IconColour() == normal);
    // Twelve ticks outlast the scale-in of 0.15 s, so the scale must have settled at exactly 1.
    World.Tick(12);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The slider moves, the loop goes on.
    World.Tick(30);
    EXPECT_TRUE(Animation->IsPlaying());
}

TEST_F(CooldownViewTest, TheEndOfTheCooldownShrinksTheToolsAway) {
    StartFood1();
    World.Tick(12);
    // The cooldown is ended by the server clock, moved by hand. The two ticks let the cell notice,
    // yet are too few to finish the shrinking.
    World.Core.ServerTime->Advance(std::chrono::seconds(5));
    World.Tick(2);
    ASSERT_TRUE(World.Holds("Food1"));
    // The loop is killed as soon as the stop begins, while the object stays active until the scale
    // tween completes; hence the two opposite answers here.
    EXPECT_FALSE(Animation->IsPlaying());
    EXPECT_TRUE(Tools->IsActiveSelf());
    World.Tick(12);
    EXPECT_FALSE(Tools->IsActiveSelf());
}

TEST_F(CooldownViewTest, ACellGivenAnItemThatIsNotCoolingHidesTheToolsAtOnce) {
    StartFood1();
    World.Tick(12);
    // The cell is reused for another item with no tick in between, so only an immediate stop
    // passes; a shrinking one would leave the tools active.
    BaseItemsView::ItemsHelper::SetItem(*Cell, ItemsView::ItemPtr(World.Core.Cell("Food2")));
    EXPECT_FALSE(Tools->IsActiveSelf());
    EXPECT_FALSE(Animation->IsPlaying());
}

TEST(CooldownSpritesTest, EveryCategoryOfTheTableAndNoOther) {
    auto atlas = SpriteAtlas::CreateDefault();
    ASSERT_TRUE(atlas->TryGetSprites("Transport"));
    EXPECT_EQ(atlas->TryGetSprites("Transport")->FirstSprite, "Icons/Screwdriver");
    EXPECT_EQ(atlas->TryGetSprites("Lovers")->SecondSprite, "Icons/Rings");
    // A category without tools gives an empty optional, not a pair of empty names.
    EXPECT_FALSE(atlas->TryGetSprites("Health"));
}

TEST_F(CooldownViewTest, TheProviderMakesCellsOfInventoryItemsAndCoursesOnly) {
    auto provider = World.Get<InventoryItemProvider>();
    ASSERT_TRUE(provider->GetItemByName("Transport2"));
    EXPECT_EQ(provider->GetItemByName("Transport2")->Category(), "Transport");
    ASSERT_TRUE(provider->GetItemByName("Education1"));
    EXPECT_EQ(provider->GetItemByName("Education1")->Category(), "Education");
    // Names found in neither library give null.
    EXPECT_FALSE(provider->GetItemByName("Job1.1"));
    EXPECT_FALSE(provider->GetItemByName("Nothing"));
}

}  // namespace
}  // namespace ItemsCooldownView

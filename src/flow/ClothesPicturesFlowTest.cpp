/*
 * Compares the clothes picture drawn on the character with the one in the clothes cell, as sprite
 * glyphs. The first test needs no game: it loads the sprites and the inventory table from the
 * built-in data and asks both path builders for each pair of model and item. The second drives a
 * headless game through the clothes layer and reads the sprites that the widgets really show. Both
 * turn sprite paths into glyphs through one helper, so two paths may differ and still count as the
 * same picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "platform/testing/TempFolder.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/SpriteAtlas.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/icons/SpriteAtlas.h"
#include "ui/items/model/Item.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using ItemsDefinition::ItemsCategory;

// Each call makes a new object over the data folder set at build time, so the sprites and the
// balance loader share no state.
std::shared_ptr<engine::Resources> BuiltInData() {
    return std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR));
}

// A path without a sprite gives a text holding that path instead of an empty string, so it cannot
// match a real glyph and the failed comparison names what was not found.
std::string GlyphOf(const engine::Sprites& sprites, const std::string& path) {
    const engine::SpriteInfo* sprite = sprites.Find(path);
    return sprite ? sprite->Glyph : "<no sprite " + path + ">";
}

// What the character wears is what the clothes cell shows, for every model and every clothes item
// of the catalogue; with nothing held each model wears its own default, which is no item's
// picture, so it never looks like an item the character does not have.
TEST(ClothesPicturesTest, TheCharacterWearsTheCellsPictureAndADefaultOfItsModel) {
    engine::Sprites sprites;
    ASSERT_TRUE(sprites.Load(*BuiltInData()));
    const BalanceLoader loader(BuiltInData());
    const CoreItems::InventoryLibrary inventory(
        CoreItems::InventoryItemsReader(loader.LoadCSV(BalanceConfigurator::Inventory)).Read());
    const auto& clothes = inventory.GetItems(ItemsCategory::Clothes);
    // Guards the loops below: with an empty category they would compare nothing and the test would
    // still pass.
    ASSERT_GT(clothes.size(), 5u);

    std::set<std::string> defaults;
    for (std::string_view name : CharacterView::CharacterTemplates::Models) {
        const std::string model(name);
        // Gathered anew for each model, because the default outfit is checked only against the
        // pictures of the same model.
        std::set<std::string> worn;
        for (const CoreItems::InventoryItemPtr& item : clothes) {
            SCOPED_TRACE(model + " " + item->Name);
            const ItemsView::Item cell(item->Name, std::string(ItemsCategory::Clothes));
            const std::string icon = GlyphOf(sprites, ItemsView::SpriteAtlas::GetIconPath(cell, model));
            EXPECT_EQ(GlyphOf(sprites, CharacterView::SpriteAtlas::BodyPath(model, item->Name)), icon);
            worn.insert(icon);
        }
        // "Clothes0" is the name that stands for nothing held. The check comes after the item
        // loop, when the set holds every item's picture.
        const std::string outfit = GlyphOf(sprites, CharacterView::SpriteAtlas::BodyPath(model, "Clothes0"));
        EXPECT_EQ(worn.count(outfit), 0u) << model << " wears " << outfit << " with nothing held";
        defaults.insert(outfit);
    }
    const std::string man = GlyphOf(sprites, CharacterView::SpriteAtlas::BodyPath("Man", "Clothes0"));
    const std::string woman = GlyphOf(sprites, CharacterView::SpriteAtlas::BodyPath("Woman", "Clothes0"));
    EXPECT_NE(man, woman) << "a man's and a woman's default outfit differ";
}

// The same seen in the window: the new character wears the default, and once the cheapest
// clothes are taken from their cell, the character wears that cell's picture.
TEST(ClothesPicturesFlowTest, TheClothesTakenFromTheirCellAreTheOnesTheCharacterWears) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    auto serverTime = std::make_shared<Testing::SteppedServerTime>();
    Testing::HeadlessGame game(folder.Path());
    // Item cooldowns run on the server clock, which the online services would give.
    game.Game->GetContexts().Root().Bind<IServerTime>().FromInstance(serverTime);
    // Start comes after the clock is bound, so what the game resolves from here on gets the
    // stepped clock.
    game.Game->Start();
    Testing::PlayerDriver player(game);
    ASSERT_TRUE(player.StartNewLife("Kim"));
    Testing::PassFirstIntros(game.Game->GetContexts().Project());
    // Looks the view up again at each call, so it reports the present state. Without a view or a
    // Body image it returns a text that equals no sprite path, and the expectation fails without a
    // crash.
    const auto body = [&game]() -> std::string {
        engine::GameObject* view = game.Find("Canvas/MainView");
        for (engine::widgets::Image* image : view ? view->GetComponentsInChildren<engine::widgets::Image>()
                                                  : std::vector<engine::widgets::Image*>{}) {
            if (image->GetGameObject().GetName() == "Body") {
                return image->GetActiveSprite();
            }
        }
        return "<no body>";
    };
    EXPECT_EQ(body(), CharacterView::SpriteAtlas::BodyPath("Woman", "Clothes0"));

    ASSERT_TRUE(player.OpenLayer(ItemsCategory::Clothes));
    engine::GameObject* cell = player.ShowCell("Clothes1");
    ASSERT_NE(cell, nullptr);
    auto* icon = cell->GetComponentInChildren<ItemsView::IconBehaviour>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->m_Icon, nullptr);
    // Copied before the item is taken and the layer closed, as the cell is not looked at again
    // after that.
    const std::string shown = icon->m_Icon->GetActiveSprite();
    ASSERT_TRUE(player.TapTake("Clothes1"));
    player.CloseLayer();
    auto inventory = player.Resolve<GameCore::Inventory>();
    // Taking may need time before the item is held. The loop plays in steps along with the server
    // clock, stops as soon as the item arrives and gives up after 60 steps, so a lost item fails
    // the assert below and does not hang.
    for (int second = 0; second < 60 && !inventory->HasItem("Clothes1"); ++second) {
        player.Play(1.0, 1.0f, serverTime.get());
    }
    ASSERT_TRUE(inventory->HasItem("Clothes1"));
    game.Tick(2);

    engine::Sprites sprites;
    ASSERT_TRUE(sprites.Load(*BuiltInData()));
    EXPECT_EQ(body(), CharacterView::SpriteAtlas::BodyPath("Woman", "Clothes1"));
    EXPECT_EQ(GlyphOf(sprites, body()), GlyphOf(sprites, shown));
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace ProjectUtils

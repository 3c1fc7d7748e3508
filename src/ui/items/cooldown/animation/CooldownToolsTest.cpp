#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "ui/items/cooldown/SpriteAtlas.h"
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"
#include "ui/items/cooldown/animation/CooldownCellParts.h"
#include "ui/items/cooldown/animation/CoreItemCooldownAnimationBehaviour.h"

namespace ItemsCooldownView {
namespace {

// Every tool pair the game installs names sprites the game has: an unknown one draws as the
// fallback square.
TEST(CooldownToolsTest, EveryCategorysToolsAreSpritesOfTheGame) {
    engine::Resources resources(std::filesystem::path(LIFESIM_DATA_DIR));
    engine::Sprites sprites;
    ASSERT_TRUE(sprites.Load(resources));
    const auto atlas = SpriteAtlas::CreateDefault();
    for (const char* category : {"Job", "Food", "Clothes", "Education", "Accommodation", "Marital", "Lovers",
                                 "Transport", "Business"}) {
        SCOPED_TRACE(category);
        const auto pair = atlas->TryGetSprites(category);
        ASSERT_TRUE(pair.has_value());
        EXPECT_NE(sprites.Find(pair->FirstSprite), nullptr) << pair->FirstSprite;
        EXPECT_NE(sprites.Find(pair->SecondSprite), nullptr) << pair->SecondSprite;
    }
}

// A tool image without a sprite would be drawn as a plain white square over the cell.
TEST(CooldownToolsTest, ToolsDrawOnlyOnceTheirCategoryGaveThemSprites) {
    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    engine::GameObject* icon = engine.GetScenes().GetActiveScene().CreateObject("Icon");
    icon->GetRectTransform().SetSizeDelta({64, 64});
    CoreItemCooldownAnimationBehaviour* cell = CooldownCellParts::Add(*icon, nullptr);
    CooldownAnimationBehaviour& animation = *cell->m_Animation;
    auto* first = icon->Find("CooldownTools/Position0/Tool")->GetComponent<engine::widgets::Image>();
    auto* second = icon->Find("CooldownTools/Position1/Tool")->GetComponent<engine::widgets::Image>();

    // No atlas, or a category it has no pair for: nothing to draw.
    animation.SetCategory("Job");
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());
    animation.Init(SpriteAtlas::CreateDefault());
    animation.SetCategory("Nothing");
    EXPECT_FALSE(first->IsEnabled());

    animation.SetCategory("Food");
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(first->GetSprite(), "Icons/Pan");
    EXPECT_EQ(second->GetSprite(), "Icons/Spatula");
    // A pooled cell keeps its tools for a category without a pair.
    animation.SetCategory("Nothing");
    EXPECT_EQ(first->GetSprite(), "Icons/Pan");
    EXPECT_TRUE(first->IsEnabled());
}

}  // namespace
}  // namespace ItemsCooldownView

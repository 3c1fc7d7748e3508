#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "shell/views/SharedViewParts.h"
#include "ui/items/cooldown/CooldownViewInstaller.h"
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

// The tools move over their own icon only, never over the title or the price beside it: every
// corner of both tools stays inside the icon's square through a whole loop and more.
TEST(CooldownToolsTest, ToolsStayInsideTheIconsSquareThroughTheLoop) {
    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    for (const float side : {64.0f, 120.0f}) {
        SCOPED_TRACE(side);
        engine::GameObject* icon = engine.GetScenes().GetActiveScene().CreateObject("Icon");
        icon->GetRectTransform().SetSizeDelta({side, side});
        CoreItemCooldownAnimationBehaviour* cell = CooldownCellParts::Add(*icon, nullptr);
        CooldownAnimationBehaviour& animation = *cell->m_Animation;
        animation.Init(SpriteAtlas::CreateDefault());
        animation.SetCategory("Food");
        animation.PlayAnim();
        const auto square = icon->GetRectTransform().GetWorldCorners();
        const float left = std::min(square[0].X, square[2].X), right = std::max(square[0].X, square[2].X);
        const float low = std::min(square[0].Y, square[2].Y), high = std::max(square[0].Y, square[2].Y);
        float farthest = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            engine.Tick(1.0f / 60.0f);
            for (const char* path : {"CooldownTools/Position0/Tool", "CooldownTools/Position1/Tool"}) {
                for (const engine::Vector2& corner : icon->Find(path)->GetRectTransform().GetWorldCorners()) {
                    EXPECT_GE(corner.X, left - 0.5f) << path << " frame " << frame;
                    EXPECT_LE(corner.X, right + 0.5f) << path << " frame " << frame;
                    EXPECT_GE(corner.Y, low - 0.5f) << path << " frame " << frame;
                    EXPECT_LE(corner.Y, high + 0.5f) << path << " frame " << frame;
                    farthest = std::max(farthest, std::abs(corner.Y - (low + high) / 2.0f));
                }
            }
        }
        // They still travel: a tool reaches well away from the middle.
        EXPECT_GT(farthest, side * 0.35f);
        EXPECT_TRUE(animation.IsPlaying());
        icon->Destroy();
        engine.Tick(1.0f / 60.0f);
    }
}

// The tools puff smoke while they work; the smoke stops with them and goes with the cell.
TEST(CooldownToolsTest, SmokeRisesWhileTheToolsWorkAndStopsWithThem) {
    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    engine::GameObject* icon = engine.GetScenes().GetActiveScene().CreateObject("Icon");
    icon->GetRectTransform().SetSizeDelta({64, 64});
    CoreItemCooldownAnimationBehaviour* cell = CooldownCellParts::Add(*icon, nullptr);
    CooldownAnimationBehaviour& animation = *cell->m_Animation;
    ASSERT_NE(animation.m_SmokeEffect, nullptr);
    engine::ParticleSystem& smoke = *animation.m_SmokeEffect;
    EXPECT_EQ(smoke.Main.Sprite, CooldownCellParts::SmokeSprite);
    EXPECT_FALSE(smoke.IsPlaying());

    animation.PlayAnim();
    for (int i = 0; i < 30; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_GT(smoke.ParticleCount(), 0);

    animation.StopAnim();
    EXPECT_FALSE(smoke.IsEmitting());
    for (int i = 0; i < 30; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(smoke.ParticleCount(), 0) << "the tools are gone and their smoke with them";

    animation.PlayAnim();
    engine.Tick(1.0f / 60.0f);
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(smoke.IsEmitting()) << "a new start puffs again";
    icon->DestroyImmediate();
    for (int i = 0; i < 5; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
}

// A screen below the item screens nests the tools into its template over its own icon and drives
// them through their interface: the same tools, sized to that icon, with the atlas's sprites.
TEST(CooldownToolsTest, TheToolsTemplateFitsTheIconItIsBuiltUnderAndWorksThroughItsInterface) {
    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    di::Container container;
    CooldownViewInstaller().InstallBindings(container);
    WorkAnimationTemplate::Register(engine.GetTemplates());
    const auto atlas = container.Resolve<SpriteAtlas>();
    GameView::IWorkAnimation* tools = nullptr;
    engine.GetTemplates().Register("Test/Face", [&tools](engine::GameObject& root) {
        engine::GameObject* icon = root.CreateChild("Icon");
        icon->GetRectTransform().SetSizeDelta({72.0f, 72.0f});
        tools = GameView::SharedViewParts::AddWorkAnimation(*icon);
    });
    engine::GameObject* face =
        engine.GetTemplates().Instantiate("Test/Face", nullptr, [atlas](engine::Component& component) {
            if (auto* animation = dynamic_cast<CooldownAnimationBehaviour*>(&component)) {
                animation->Init(atlas);
            }
        });
    ASSERT_NE(face, nullptr);
    ASSERT_NE(tools, nullptr);
    engine::GameObject* holder = face->Find("Icon/WorkAnimation");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetRectTransform().GetSizeDelta().X, 72.0f);
    auto* animation = holder->GetComponent<CooldownAnimationBehaviour>();
    ASSERT_EQ(static_cast<GameView::IWorkAnimation*>(animation), tools);
    EXPECT_FALSE(holder->IsActiveSelf()) << "hidden until played";

    tools->SetCategory("Business");
    const auto pair = atlas->TryGetSprites("Business");
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(holder->Find("Position0/Tool")->GetComponent<engine::widgets::Image>()->GetSprite(),
              pair->FirstSprite);
    tools->PlayAnim();
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(holder->IsActiveSelf());
    tools->StopAnimImmediately();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(holder->IsActiveSelf());
}

// Where the item screens registered no tools, the screen goes without.
TEST(CooldownToolsTest, WithoutTheTemplateThereAreNoTools) {
    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    engine::GameObject* icon = engine.GetScenes().GetActiveScene().CreateObject("Icon");
    EXPECT_EQ(GameView::SharedViewParts::AddWorkAnimation(*icon), nullptr);
    EXPECT_EQ(icon->GetChildCount(), 0);
}

}  // namespace
}  // namespace ItemsCooldownView

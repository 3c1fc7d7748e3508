#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/widgets/Image.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "ui/main/testing/MainSceneWorld.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class GameSceneScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(GameSceneScreenshotTest, MainViewWithAHintBesideAControlAndTheLoadIndicatorOverIt) {
    Testing::MainSceneWorld world;
    world.Table->Set("GUI/Hint", "Locked until you find a job");
    world.InstallScene();
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    world.Engine->SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(world.Engine->GetScenes());
    });
    world.Build();
    engine::GameObject* control = world.Find("Canvas/MainView/Bottom")->CreateChild("Control");
    control->GetRectTransform().SetSizeDelta({80.0f, 80.0f});
    control->AddComponent<engine::widgets::Image>()->SetSprite("button");
    world.Tick();

    // The main view: its background around the control.
    auto plain = m_Renderer->ReadPixels();
    EXPECT_TRUE(NearColour(PixelAt(*plain, 195.0f, 300.0f), GameScene::BackgroundColour));
    EXPECT_FALSE(NearColour(PixelAt(*plain, 195.0f, 789.0f), GameScene::BackgroundColour)) << "the control";

    // The hint above the control, fully shown after its fade.
    world.Container.Resolve<PopUpHintManager>()->Show("GUI/Hint", &control->GetRectTransform(),
                                                      PopUpHintLocation::Up, true);
    world.TickSeconds(0.5f);
    auto hinted = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_GAME_SCENE_SCREENSHOT")) {
        engine::render::SavePng(*hinted, out);
    }
    // The hint may take the room from 50 above the control's top (y 699 from the top) to 50 below
    // the screen's top; its panel takes only its line's height of it, next to the control.
    const engine::Rgba panel = PixelAt(*hinted, 60.0f, 690.0f);
    EXPECT_FALSE(NearColour(panel, GameScene::BackgroundColour, 20));
    EXPECT_LT(panel.R, 100);
    EXPECT_TRUE(NearColour(PixelAt(*hinted, 60.0f, 600.0f), GameScene::BackgroundColour)) << "above the text";
    EXPECT_TRUE(NearColour(PixelAt(*hinted, 195.0f, 200.0f), GameScene::BackgroundColour))
        << "the top of the room";
    EXPECT_TRUE(NearColour(PixelAt(*hinted, 20.0f, 400.0f), GameScene::BackgroundColour)) << "the margin";
    EXPECT_TRUE(NearColour(PixelAt(*hinted, 195.0f, 725.0f), GameScene::BackgroundColour)) << "the gap";

    // The load indicator darkens the whole screen to about half.
    world.Container.Resolve<ILoadIndicator>()->Show(false);
    world.Tick();
    auto waiting = m_Renderer->ReadPixels();
    const engine::Rgba dim = PixelAt(*waiting, 20.0f, 400.0f);
    EXPECT_NEAR(dim.R, GameScene::BackgroundColour.R / 2, 6);
    EXPECT_NEAR(dim.G, GameScene::BackgroundColour.G / 2, 6);
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace GameView

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "flow/newgame/NewGameScene.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"

namespace app {
namespace {

using engine::Rgba;

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class NewGameScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(NewGameScreenshotTest, StartButtonTurnsFromGreyToBlueOnceACharacterIsChosen) {
    platform::testing::TempFolder folder;
    ProjectUtils::Testing::HeadlessGame game(folder.Path());
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    game.Engine().SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(game.Engine().GetScenes());
    });
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
    game.Tick();

    auto before = m_Renderer->ReadPixels();
    // The start button's middle, the background beside the panel, the name field.
    EXPECT_TRUE(NearColour(PixelAt(*before, 195.0f, 725.0f), Rgba{0xB8, 0xB8, 0xB8, 0xFF}));
    EXPECT_TRUE(NearColour(PixelAt(*before, 5.0f, 600.0f), NewGame::NewGameScene::BackgroundColour));
    EXPECT_TRUE(NearColour(PixelAt(*before, 300.0f, 505.0f), Rgba{0xFF, 0xFF, 0xFF, 0xFF}));

    game.Tap("Canvas/Characters/Woman");
    game.Tick(30);
    auto after = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_NEW_GAME_SCREENSHOT")) {
        engine::render::SavePng(*after, out);
    }
    EXPECT_TRUE(NearColour(PixelAt(*after, 195.0f, 725.0f), Rgba{0x3A, 0x86, 0xFF, 0xFF}));
    game.Engine().SetRenderer({});
}

}  // namespace
}  // namespace app

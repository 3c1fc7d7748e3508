/*
 * Plays the new-game scene headless, chooses one character and checks by pixels that the other is
 * blended with the background. One spot is read twice, first faded and then in full colour, and
 * the faded pixel must match a blend computed from the full one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/GameObject.h"
#include "flow/newgame/BlackoutBehaviour.h"
#include "flow/newgame/NewGameScene.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace NewGame {
namespace {

using engine::Rgba;
using engine::render::testing::PixelAt;

class ModelChoiceScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// The models not chosen are drawn see-through over the background, not in darker colours.
TEST_F(ModelChoiceScreenshotTest, AModelNotChosenShowsItsOwnColoursOverTheBackground) {
    platform::testing::TempFolder folder;
    ProjectUtils::Testing::HeadlessGame game(folder.Path());
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    game.Engine().SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(game.Engine().GetScenes());
    });
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
    game.Tap("Canvas/Characters/Woman");
    game.Tick(30);
    auto chosen = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_MODEL_CHOICE_SCREENSHOT")) {
        engine::render::SavePng(*chosen, out);
    }

    // The same spot of the man's picture, faded and then in full.
    engine::GameObject* man = game.Find("Canvas/Characters/Man");
    const auto corners = man->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    // Corners 0 and 2 are opposite, so their mean is the centre. The subtraction turns a height
    // counted upwards into a row counted downwards: 500 becomes 344.
    const float y = 844.0f - (corners[0].Y + corners[2].Y) / 2.0f;
    const Rgba faded = PixelAt(*chosen, x, y);
    man->GetComponent<BlackoutBehaviour>()->SetBlackout(0.0f);
    // SetBlackout changes only colours, so the man stays in place, but a new frame must be drawn
    // before the pixels are read again.
    game.Tick();
    const Rgba full = PixelAt(*m_Renderer->ReadPixels(), x, y);
    // On a bare background spot both reads would agree whatever the alpha, and the test would
    // prove nothing.
    ASSERT_NE(full, NewGameScene::BackgroundColour) << "the spot is on the picture";

    const float alpha = NewGameScene::UnselectedColour.A / 255.0f;
    auto blend = [&](int picture, int background) {
        // With alpha 0.5, a picture value of 200 over 100 gives 150.
        return static_cast<int>(picture * alpha + background * (1.0f - alpha));
    };
    EXPECT_NEAR(faded.R, blend(full.R, NewGameScene::BackgroundColour.R), 4);
    EXPECT_NEAR(faded.G, blend(full.G, NewGameScene::BackgroundColour.G), 4);
    EXPECT_NEAR(faded.B, blend(full.B, NewGameScene::BackgroundColour.B), 4);
    // The callback refers to widgets, which is destroyed before game, so it is dropped first.
    game.Engine().SetRenderer({});
}

}  // namespace
}  // namespace NewGame

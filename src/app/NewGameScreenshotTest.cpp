#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/InputField.h"
#include "flow/newgame/BlackoutBehaviour.h"
#include "flow/newgame/NewGameScene.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace app {
namespace {

using engine::Rgba;

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The whole game drawn offscreen, at its new-game scene.
class NewGameScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        m_Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(m_Folder.Path());
        m_Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Game->Engine().GetScenes());
        });
        m_Game->Game->Start();
        ASSERT_TRUE(m_Game->TickUntilScene("NewGameScene"));
    }
    void TearDown() override {
        m_Game->Engine().SetRenderer({});
        m_Game.reset();
        OffscreenWidgetTest::TearDown();
    }

    platform::testing::TempFolder m_Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> m_Game;
};

TEST_F(NewGameScreenshotTest, StartButtonTurnsFromGreyToBlueOnceACharacterIsChosen) {
    m_Game->Tick();

    auto before = m_Renderer->ReadPixels();
    // The start button's middle, the background beside the panel, the name field.
    EXPECT_TRUE(NearColour(PixelAt(*before, 195.0f, 725.0f), Rgba{0xB8, 0xB8, 0xB8, 0xFF}));
    EXPECT_TRUE(NearColour(PixelAt(*before, 5.0f, 600.0f), NewGame::NewGameScene::BackgroundColour));
    EXPECT_TRUE(NearColour(PixelAt(*before, 300.0f, 505.0f), Rgba{0xFF, 0xFF, 0xFF, 0xFF}));

    m_Game->Tap("Canvas/Characters/Woman");
    m_Game->Tick(30);
    auto after = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_NEW_GAME_SCREENSHOT")) {
        engine::render::SavePng(*after, out);
    }
    EXPECT_TRUE(NearColour(PixelAt(*after, 195.0f, 725.0f), Rgba{0x3A, 0x86, 0xFF, 0xFF}));
}

// The models not chosen are drawn see-through over the background, not in darker colours.
TEST_F(NewGameScreenshotTest, AModelNotChosenShowsItsOwnColoursOverTheBackground) {
    m_Game->Tap("Canvas/Characters/Woman");
    m_Game->Tick(30);
    auto chosen = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_MODEL_CHOICE_SCREENSHOT")) {
        engine::render::SavePng(*chosen, out);
    }

    // The same spot of the man's picture, faded and then in full.
    engine::GameObject* man = m_Game->Find("Canvas/Characters/Man");
    const auto corners = man->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = 844.0f - (corners[0].Y + corners[2].Y) / 2.0f;
    const Rgba faded = PixelAt(*chosen, x, y);
    man->GetComponent<NewGame::BlackoutBehaviour>()->SetBlackout(0.0f);
    m_Game->Tick();
    const Rgba full = PixelAt(*m_Renderer->ReadPixels(), x, y);
    ASSERT_NE(full, NewGame::NewGameScene::BackgroundColour) << "the spot is on the picture";

    const float alpha = NewGame::NewGameScene::UnselectedColour.A / 255.0f;
    auto blend = [&](int picture, int background) {
        return static_cast<int>(picture * alpha + background * (1.0f - alpha));
    };
    const Rgba background = NewGame::NewGameScene::BackgroundColour;
    EXPECT_NEAR(faded.R, blend(full.R, background.R), 4);
    EXPECT_NEAR(faded.G, blend(full.G, background.G), 4);
    EXPECT_NEAR(faded.B, blend(full.B, background.B), 4);
}

// The caret of the focused name field is drawn in the text's colour right after the last letter
// as the fonts draw it, and is gone half a blink later.
TEST_F(NewGameScreenshotTest, TheFocusedNameFieldDrawsABlinkingCaretAfterTheName) {
    // Laid out with the fonts that draw, as in the window.
    m_Game->Events->SetTextMeasurer(m_Widgets.get());
    const std::string fieldPath = "Canvas/Panel/NameField";
    m_Game->Tap(fieldPath);
    auto* field = m_Game->Find(fieldPath)->GetComponent<engine::widgets::InputField>();
    ASSERT_TRUE(field->IsFocused());
    while (!field->GetText().empty()) {
        field->ProcessBackspace();
    }
    field->ProcessTextInput("Jo");
    m_Game->Tick();
    auto shown = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_NAME_CARET_SCREENSHOT")) {
        engine::render::SavePng(*shown, out);
    }

    const auto corners = m_Game->Find(fieldPath + "/Text/Caret")->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = 844.0f - (corners[0].Y + corners[1].Y) / 2.0f;
    // The field's own colour, well right of the name (the field is tinted while focused).
    const Rgba fill = PixelAt(*shown, x + 120.0f, y);
    ASSERT_FALSE(NearColour(fill, NewGame::NewGameScene::TextColour, 40));
    EXPECT_TRUE(NearColour(PixelAt(*shown, x, y), NewGame::NewGameScene::TextColour, 8));
    // Ink of the last letter just before the caret, none after it.
    bool letter = false;
    for (float left = x - 16.0f; left < x - 2.0f; left += 1.0f) {
        letter = letter || !NearColour(PixelAt(*shown, left, y), fill, 40);
    }
    EXPECT_TRUE(letter) << "the caret follows the drawn name";
    for (float right = x + 3.0f; right < x + 40.0f; right += 1.0f) {
        EXPECT_TRUE(NearColour(PixelAt(*shown, right, y), fill)) << right;
    }

    m_Game->Tick(40);
    EXPECT_TRUE(NearColour(PixelAt(*m_Renderer->ReadPixels(), x, y), fill)) << "half a blink later";
}

}  // namespace
}  // namespace app

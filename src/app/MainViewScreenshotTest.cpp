#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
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

constexpr const char* Content = "Canvas/MainView/Content/";
constexpr float ScreenHeight = 844.0f;

// The whole game drawn offscreen, in the main view of a new life.
class MainViewScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        m_Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(m_Folder.Path());
        m_Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Game->Engine().GetScenes());
        });
        m_Game->Game->Start();
        ASSERT_TRUE(m_Game->StartNewLife("Kim"));
        m_Game->Tick(30);
    }
    void TearDown() override {
        m_Game->Engine().SetRenderer({});
        m_Game.reset();
        OffscreenWidgetTest::TearDown();
    }

    engine::render::SurfacePtr Shot(const char* variable) {
        auto shot = m_Renderer->ReadPixels();
        if (const char* out = std::getenv(variable)) {
            engine::render::SavePng(*shot, out);
        }
        return shot;
    }
    // The object's rectangle on the screen, top-left origin: left, top, right, bottom.
    engine::Rect ScreenRect(const std::string& path) {
        const auto corners = m_Game->Find(path)->GetRectTransform().GetWorldCorners();
        return {corners[0].X, ScreenHeight - corners[2].Y, corners[2].X - corners[0].X,
                corners[2].Y - corners[0].Y};
    }
    // Pixels inside the rectangle that differ from the colour.
    static int Differing(const SDL_Surface& shot, const engine::Rect& at, Rgba colour) {
        int count = 0;
        for (float x = at.X + 1.0f; x < at.X + at.Width - 1.0f; x += 1.0f) {
            for (float y = at.Y + 1.0f; y < at.Y + at.Height - 1.0f; y += 1.0f) {
                count += NearColour(PixelAt(shot, x, y), colour, 12) ? 0 : 1;
            }
        }
        return count;
    }

    platform::testing::TempFolder m_Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> m_Game;
};

// A house and a car held: their pictures stand on their plates under the character, clear of the
// controls in the corners.
TEST_F(MainViewScreenshotTest, TheHeldHouseAndTransportArePicturedUnderTheCharacter) {
    const std::string house = std::string(Content) + "CharacterInventory/Accommodation";
    const std::string transport = std::string(Content) + "CharacterInventory/Transport";
    ASSERT_NE(m_Game->Find(house), nullptr);
    EXPECT_FALSE(m_Game->Find(house)->IsActiveSelf()) << "nothing held yet";

    auto items = m_Game->Game->GetContexts().Project().Resolve<GameCore::IItemsNameProcessor>();
    items->Activate("Accommodation3");
    items->Activate("Transport2");
    m_Game->Tick(3);
    auto shot = Shot("LIFESIM_INVENTORY_IMAGE_SCREENSHOT");

    for (const std::string& plate : {house, transport}) {
        SCOPED_TRACE(plate);
        ASSERT_TRUE(m_Game->Find(plate)->IsActiveInHierarchy());
        auto* image = m_Game->Find(plate + "/Image")->GetComponent<engine::widgets::Image>();
        EXPECT_TRUE(image->IsEnabled());
        const engine::Rect picture = ScreenRect(plate + "/Image");
        // The glyph draws over the plate: many pixels are neither the plate nor the background.
        EXPECT_GT(Differing(*shot, picture, Rgba{0xFF, 0xFF, 0xFF, 0xFF}), 200);
    }
    EXPECT_EQ(m_Game->Find(house + "/Image")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "Images/Accommodation/Accommodation3");

    const engine::Rect pictures = ScreenRect(std::string(Content) + "CharacterInventory");
    for (const char* control : {"SettingsButton", "AchievementsButton", "MiniGamesButton"}) {
        SCOPED_TRACE(control);
        ASSERT_NE(m_Game->Find(std::string(Content) + control), nullptr);
        const engine::Rect r = ScreenRect(std::string(Content) + control);
        EXPECT_TRUE(r.X + r.Width <= pictures.X || r.X >= pictures.X + pictures.Width)
            << "beside the pictures";
    }
}

// The settings over the main view: the panel with its three switches, both buttons and the close
// cross drawn inside it.
TEST_F(MainViewScreenshotTest, TheSettingsDialogShowsItsSwitchesAndButtonsInsideThePanel) {
    m_Game->Tap(std::string(Content) + "SettingsButton");
    m_Game->Tick(30);
    auto shot = Shot("LIFESIM_SETTINGS_SCREENSHOT");
    const std::string panel = "Canvas/DialogLayer/PopUpLayer/SettingsDialogPanel";
    const engine::Rect bounds = ScreenRect(panel);
    EXPECT_TRUE(NearColour(PixelAt(*shot, bounds.X + 10.0f, bounds.Y + bounds.Height / 2.0f),
                           Rgba{0xFF, 0xF8, 0xEC, 0xFF}))
        << "the panel's cream";
    for (const char* part :
         {"/Title", "/SettingsSwitchers/Markers/Switch", "/SettingsSwitchers/Sound/Switch",
          "/SettingsSwitchers/Music/Switch", "/LanguageButton", "/RestartButton", "/Close"}) {
        SCOPED_TRACE(part);
        const engine::Rect r = ScreenRect(panel + part);
        EXPECT_GE(r.X, bounds.X);
        EXPECT_GE(r.Y, bounds.Y);
        EXPECT_LE(r.X + r.Width, bounds.X + bounds.Width);
        EXPECT_LE(r.Y + r.Height, bounds.Y + bounds.Height);
        EXPECT_GT(Differing(*shot, r, Rgba{0xFF, 0xF8, 0xEC, 0xFF}), 20) << "drawn";
    }
    // The buttons' blue and red faces.
    const engine::Rect language = ScreenRect(panel + "/LanguageButton");
    EXPECT_TRUE(NearColour(PixelAt(*shot, language.X + 6.0f, language.Y + language.Height / 2.0f),
                           Rgba{0x3A, 0x86, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace app

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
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

// The whole game drawn offscreen, in the main view of a new life.
class MainViewScreenshotTest : public testing::GameScreenshotTest {
protected:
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

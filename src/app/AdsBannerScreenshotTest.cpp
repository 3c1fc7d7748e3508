#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/Settings.h"
#include "platform/ads/StandInAdMediation.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/scene/layers/LayersManager.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr float ScreenHeight = 844.0f;
// The stand-in banner's panel.
constexpr Rgba BannerGrey{0x30, 0x30, 0x36, 0xFF};

// The whole game drawn offscreen with the ads' stand-in, after a level-2 job.
class AdsBannerScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        m_Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(
            m_Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(platform::StandInAdsSettings::LoadTimeSetting),
                 "100"}});
        m_Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Game->Engine().GetScenes());
        });
        m_Game->Game->Start();
        ASSERT_TRUE(m_Game->StartNewLife("Kim"));
        m_Game->Game->GetContexts().Project().Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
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
    // The bottom edge of the object on the screen, top-left origin.
    float ScreenBottom(const std::string& path) {
        return ScreenHeight - m_Game->Find(path)->GetRectTransform().GetWorldCorners()[0].Y;
    }

    platform::testing::TempFolder m_Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> m_Game;
};

TEST_F(AdsBannerScreenshotTest, TheTestBannerFillsTheBottomAndTheMainScreenStandsAboveIt) {
    auto shot = Shot("LIFESIM_ADS_BANNER_SCREENSHOT");
    for (const float x : {12.0f, 195.0f, 378.0f}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(NearColour(PixelAt(*shot, x, ScreenHeight - 4.0f), BannerGrey, 12))
            << "the banner's panel";
        EXPECT_TRUE(NearColour(PixelAt(*shot, x, ScreenHeight - 86.0f), BannerGrey, 12));
    }
    EXPECT_FALSE(NearColour(PixelAt(*shot, 12.0f, ScreenHeight - 100.0f), BannerGrey, 12))
        << "the gap above it";
    EXPECT_LE(ScreenBottom("Canvas/MainView/Bottom"), ScreenHeight - 110.0f)
        << "the bottom bar above the banner";
}

TEST_F(AdsBannerScreenshotTest, ASlotsLayerKeepsTheBottomFreeOfTheBanner) {
    m_Game->Game->GetContexts().Project().Resolve<GameView::LayersManager>()->OpenLocation(
        GameView::GameLayer::Slots);
    m_Game->Tick(30);
    auto shot = Shot("LIFESIM_ADS_NO_BANNER_SCREENSHOT");
    EXPECT_FALSE(NearColour(PixelAt(*shot, 195.0f, ScreenHeight - 4.0f), BannerGrey, 12));
}

}  // namespace
}  // namespace app

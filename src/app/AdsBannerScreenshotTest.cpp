/*
 * Draws the game offscreen and samples pixels to check where the ad banner appears. One test
 * expects its panel along the bottom edge with the main screen's bar above it; the other opens the
 * slots layer and expects the bottom edge free of it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/Settings.h"
#include "platform/ads/StandInAdMediation.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/scene/layers/LayersManager.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The stand-in banner's panel.
constexpr Rgba BannerGrey{0x30, 0x30, 0x36, 0xFF};

// The whole game drawn offscreen with the ads' stand-in, after a level-2 job.
class AdsBannerScreenshotTest : public testing::GameScreenshotTest {
protected:
    // Runs before the game starts, so the load time setting is in the environment by the time the
    // game is built on it.
    void BeforeStart() override {
        m_Game->Environment->Set(
            platform::Settings::EnvironmentVariableFor(platform::StandInAdsSettings::LoadTimeSetting), "100");
    }
    void OnNewLife() override { Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1"); }

    // The bottom edge of the object on the screen, top-left origin.
    float ScreenBottom(const std::string& path) {
        // World Y grows upwards and corner 0 is a bottom one, so subtracting from the height flips
        // it: a corner at Y 110 gives ScreenHeight - 110.
        return ScreenHeight - m_Game->Find(path)->GetRectTransform().GetWorldCorners()[0].Y;
    }
};

TEST_F(AdsBannerScreenshotTest, TheTestBannerFillsTheBottomAndTheMainScreenStandsAboveIt) {
    auto shot = Shot("LIFESIM_ADS_BANNER_SCREENSHOT");
    // Samples near the left edge, the middle and near the right edge, to show that the panel spans
    // the width.
    for (const float x : {12.0f, 195.0f, 378.0f}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(NearColour(PixelAt(*shot, x, ScreenHeight - 4.0f), BannerGrey, 12))
            << "the banner's panel";
        // With the sample at 4, this one at 86 and the miss at 100 below, the panel's top must lie
        // between 86 and 100 units above the bottom edge.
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
    // Lets the game run some frames after the layer opens, before the picture is taken.
    m_Game->Tick(30);
    auto shot = Shot("LIFESIM_ADS_NO_BANNER_SCREENSHOT");
    EXPECT_FALSE(NearColour(PixelAt(*shot, 195.0f, ScreenHeight - 4.0f), BannerGrey, 12));
}

}  // namespace
}  // namespace app

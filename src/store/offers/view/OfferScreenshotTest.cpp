/*
 * Renders the offer dialog offscreen and checks the result by layout and by colour. The engine is
 * given a draw callback, the dialog is opened for a running offer, a second of time passes, and
 * the pixels are read once for all later checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "store/offers/view/testing/OfferViewsWorld.h"

namespace OffersSystem {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class OfferScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_OFFER_SCREENSHOT=<file.png> to keep the picture of the offer dialog.
TEST_F(OfferScreenshotTest, TheOfferDialogFitsItsTextsIconTimeAndPrice) {
    Testing::OfferViewsWorld views;
    // The callback refers to the fixture and to the local views, so it must not outlive this test.
    views.World.Screens.Engine->SetRenderer([this, &views] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(views.World.Screens.Engine->GetScenes());
    });
    engine::GameObject* panel = views.Dialogs->Open(views.Running("NoAdsNewestOffer1", "NoAdsOffer1"));
    ASSERT_NE(panel, nullptr);
    views.Seconds(1.0f);
    auto pixels = m_Renderer->ReadPixels();
    // When the variable is unset getenv returns null and no file is written.
    if (const char* out = std::getenv("LIFESIM_OFFER_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    for (const char* part : {"Title", "Icon", "Details", "Duration", "Timer", "Buy", "Miss", "Close"}) {
        SCOPED_TRACE(part);
        // ASSERT ends the test on a missing part, before the lines below dereference it.
        ASSERT_NE(panel->Find(part), nullptr);
        EXPECT_TRUE(panel->Find(part)->IsActiveInHierarchy());
        engine::render::testing::ExpectFits(*panel, *panel->Find(part), *m_Widgets);
    }
    EXPECT_EQ(views.TextAt(*panel, "Title"), "No Ads");
    // The panel's own colour near its left edge, the timer's red under its text.
    const auto corners = panel->GetRectTransform().GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean Y is the panel's middle. The subtraction flips
    // the axis for reading pixels: corners at 100 and 700 give 844 - 400 = 444.
    const float middle = 844.0f - (corners[0].Y + corners[2].Y) / 2.0f;
    EXPECT_TRUE(NearColour(PixelAt(*pixels, corners[0].X + 6.0f, middle), {0xFF, 0xF8, 0xEC, 0xFF}, 8));
    const auto timer = panel->Find("Timer")->GetRectTransform().GetWorldCorners();
    EXPECT_GT(PixelAt(*pixels, timer[0].X + 4.0f, 844.0f - (timer[0].Y + timer[2].Y) / 2.0f).R, 0xB0);
    // An empty callback replaces the one that refers to the locals.
    views.World.Screens.Engine->SetRenderer({});
}

}  // namespace
}  // namespace OffersSystem

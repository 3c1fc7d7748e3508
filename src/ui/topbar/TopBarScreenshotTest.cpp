/*
 * Renders the top bar offscreen with known values and checks the colours of chosen pixels. The
 * test binds the balance and welfare data, registers the template and a draw callback, creates the
 * bar inside a strip at the top, advances the world briefly and reads the picture back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/money/Balance.h"
#include "core/welfare/WelfareGroup.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/dates/testing/FormattedWorld.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameTopBar {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class TopBarScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(TopBarScreenshotTest, BarsShowHealthAndHappinessOverTheirTracks) {
    GameView::Testing::FormattedWorld world;
    auto coins = std::make_shared<GameCore::Balance>();
    coins->Set(ProjectUtils::BigNumber(12345));
    auto welfare = std::make_shared<GameCore::WelfareGroup>();
    welfare->Health()->Set(80);
    welfare->Happiness()->Set(50);
    // Bound before the template is created, so the bar's components can find these instances.
    world.Container.Bind<GameCore::Balance>().FromInstance(coins);
    world.Container.Bind<GameCore::WelfareGroup>().FromInstance(welfare);
    TopBarTemplate::Register(world.Engine->GetTemplates());
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    // The callback captures widgets by reference, so it must not be called once this test's locals
    // are gone.
    world.Engine->SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(world.Engine->GetScenes());
    });

    engine::GameObject* strip = world.Engine->GetScenes().GetActiveScene().CreateObject("Strip");
    // Equal Y anchors and a pivot at the top edge pin the strip to the top; the X anchors stretch
    // it to the full width, and the size delta makes it 90 high.
    strip->GetRectTransform().SetAnchorMin({0.0f, 1.0f});
    strip->GetRectTransform().SetAnchorMax({1.0f, 1.0f});
    strip->GetRectTransform().SetPivot({0.5f, 1.0f});
    strip->GetRectTransform().SetSizeDelta({0.0f, 90.0f});
    ASSERT_NE(world.Create(TopBarTemplate::Path, strip), nullptr);
    world.TickSeconds(0.1f);

    auto shot = m_Renderer->ReadPixels();
    // Saves the picture for viewing only when the environment variable is set; the checks do not
    // depend on it.
    if (const char* out = std::getenv("LIFESIM_TOP_BAR_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    // The bar's own colour behind the counters; each bar from its left edge to its value, then
    // the dark track: health at 80 % (track 48 to 189), happiness at 50 % (track 243 to 384).
    EXPECT_TRUE(NearColour(PixelAt(*shot, 3.0f, 45.0f), TopBarTemplate::BackgroundColour));
    // Each track is 141 wide, so health fills about 113 and ends near 161, while happiness ends
    // near 314. The samples lie well away from those edges, so rounding does not affect them.
    EXPECT_TRUE(NearColour(PixelAt(*shot, 56.0f, 65.0f), TopBarTemplate::HealthColour));
    EXPECT_TRUE(NearColour(PixelAt(*shot, 182.0f, 65.0f), TopBarTemplate::TrackColour));
    EXPECT_TRUE(NearColour(PixelAt(*shot, 250.0f, 65.0f), TopBarTemplate::HappinessColour));
    EXPECT_TRUE(NearColour(PixelAt(*shot, 376.0f, 65.0f), TopBarTemplate::TrackColour));
    // Below the bar the screen is not drawn on.
    EXPECT_FALSE(NearColour(PixelAt(*shot, 100.0f, 200.0f), TopBarTemplate::BackgroundColour));
    // Drops the callback before widgets, which it refers to, is destroyed; widgets goes before
    // world because it was declared later.
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace GameTopBar

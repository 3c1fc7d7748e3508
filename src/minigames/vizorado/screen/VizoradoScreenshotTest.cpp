#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "minigames/testing/Fits.h"
#include "minigames/testing/VizoradoWorld.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace VizoradoView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;
using namespace std::chrono_literals;

class VizoradoScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_VIZORADO_SCREENSHOT=<file.png> to keep the machine's picture while it refills.
TEST_F(VizoradoScreenshotTest, DuringTheRefillTheCountdownAndItsBarTakeTheEnergyBarsPlace) {
    Vizorado::Testing::VizoradoWorld world;
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    world.Engine->SetRenderer([this, &world, &widgets] {
        m_Renderer->BeginFrame();
        widgets.Draw(world.Engine->GetScenes());
    });
    engine::GameObject* layer = world.Open();
    world.Energy().Reset(1);
    world.TapAt(*layer->Find("Machine"));
    ASSERT_TRUE(world.Timer().IsStarted());
    // A third of the way: the bar a third full.
    world.Clock->Advance(40s);
    world.TickSeconds(3.0f);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_VIZORADO_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    EXPECT_EQ(world.Text("TimerLayer/Time"), "01:20");
    EXPECT_FALSE(world.Shows("Energy"));
    for (const char* part :
         {"Title", "Level", "PerClick", "IncomePerSec", "Machine", "TimerLayer", "Controls"}) {
        SCOPED_TRACE(part);
        MiniGames::Testing::ExpectFits(*layer, *layer->Find(part), widgets);
    }
    // The refill's orange at the bar's left end, its track past the third.
    const auto bar = layer->Find("TimerLayer/Progress/Track")->GetRectTransform().GetWorldCorners();
    const float y = 844.0f - (bar[0].Y + bar[2].Y) / 2.0f;
    const float width = bar[2].X - bar[0].X;
    EXPECT_TRUE(NearColour(PixelAt(*pixels, bar[0].X + width * 0.1f, y), {0xF8, 0x96, 0x1E, 0xFF}, 8));
    EXPECT_TRUE(NearColour(PixelAt(*pixels, bar[0].X + width * 0.7f, y), {0xE4, 0xDE, 0xD4, 0xFF}, 8));
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace VizoradoView

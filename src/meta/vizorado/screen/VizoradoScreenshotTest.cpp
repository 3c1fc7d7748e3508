/*
 * Plays the money machine in a test world, draws it offscreen and checks texts, fit and pixel
 * colours. Both tests attach the renderer before opening the screen, drive it with taps and ticks,
 * then read the last drawn picture. The world's clock is moved separately from the ticks, so
 * expected times are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "meta/testing/VizoradoWorld.h"
#include "meta/vizorado/screen/VizoradoMultiplierDialogBehaviour.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace VizoradoView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;
using namespace std::chrono_literals;

class VizoradoScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // Every frame of the world is drawn offscreen.
    void Draw(Vizorado::Testing::VizoradoWorld& world) {
        // The callback keeps a reference to the world and to the fixture, so the tests reset the
        // renderer before their world goes out of scope.
        world.Engine->SetRenderer([this, &world] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(world.Engine->GetScenes());
        });
    }
};

// Set LIFESIM_VIZORADO_SCREENSHOT=<file.png> to keep the machine's picture while it refills.
TEST_F(VizoradoScreenshotTest, DuringTheRefillTheCountdownAndItsBarTakeTheEnergyBarsPlace) {
    Vizorado::Testing::VizoradoWorld world;
    Draw(world);
    engine::GameObject* layer = world.Open();
    // With one energy left, a single tap empties the machine and starts the refill timer.
    world.Energy().Reset(1);
    world.TapAt(*layer->Find("Machine"));
    ASSERT_TRUE(world.Timer().IsStarted());
    // A third of the way: the bar a third full.
    world.Clock->Advance(40s);
    // These ticks let the screen catch up but don't count towards the refill: 120 seconds less the
    // clock's 40 leave the 01:20 expected below.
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
        engine::render::testing::ExpectFits(*layer, *layer->Find(part), *m_Widgets);
    }
    // The refill's orange at the bar's left end, its track past the third.
    const auto bar = layer->Find("TimerLayer/Progress/Track")->GetRectTransform().GetWorldCorners();
    // World Y grows upwards while picture rows count down, so the bar's middle is flipped. Corners
    // 0 and 2 are opposite ones, which gives both the middle and the width.
    const float y = 844.0f - (bar[0].Y + bar[2].Y) / 2.0f;
    const float width = bar[2].X - bar[0].X;
    EXPECT_TRUE(NearColour(PixelAt(*pixels, bar[0].X + width * 0.1f, y), {0xF8, 0x96, 0x1E, 0xFF}, 8));
    EXPECT_TRUE(NearColour(PixelAt(*pixels, bar[0].X + width * 0.7f, y), {0xE4, 0xDE, 0xD4, 0xFF}, 8));
    world.Engine->SetRenderer({});
}

// Set LIFESIM_VIZORADO_X2_SCREENSHOT=<file.png> to keep the x2 offer over the machine.
TEST_F(VizoradoScreenshotTest, TheX2OfferShowsItsTicketPriceAndTheRunningX2ItsTimeOnTheButton) {
    Vizorado::Testing::VizoradoWorld world;
    Draw(world);
    engine::GameObject* layer = world.Open();
    // One ticket matches the offer's price of 1, so pressing Start leaves none.
    world.TicketsProcessor->Count = 1;
    world.TapAt(*layer->Find("Controls/X2"));
    world.TickSeconds(1.0f);
    auto* offer = world.Screen->GetComponentInChildren<VizoradoMultiplierDialogBehaviour>();
    ASSERT_NE(offer, nullptr);
    engine::GameObject& dialog = offer->GetGameObject();
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_VIZORADO_X2_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }
    EXPECT_EQ(dialog.Find("Start/Price")->GetComponent<engine::widgets::Text>()->GetText(), "1");
    for (const char* part : {"Title", "Message", "Duration", "Start", "Close"}) {
        SCOPED_TRACE(part);
        engine::render::testing::ExpectFits(dialog, *dialog.Find(part), *m_Widgets);
    }

    world.TapAt(*dialog.Find("Start"));
    world.TickSeconds(1.0f);
    EXPECT_EQ(world.TicketsProcessor->Count, 0u);
    ASSERT_TRUE(world.Shows("Controls/X2/Timer"));
    EXPECT_EQ(world.Text("Controls/X2/Timer"), "00:30");
    // The button is checked against its own bounds, now that its timer is showing.
    engine::render::testing::ExpectFits(*layer->Find("Controls/X2"), *layer->Find("Controls/X2"), *m_Widgets);
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace VizoradoView

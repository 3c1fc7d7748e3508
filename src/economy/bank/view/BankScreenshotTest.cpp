/*
 * Draws the bank's screens off screen and checks both the widget tree and the picture. Each test
 * builds its own world, points the engine's renderer callback at the fixture's renderers, sets
 * balances, opens a screen and ticks before it reads the pixels. Texts and active flags come from
 * the objects, fit is checked with the widget renderer, and the first test also samples colours.
 * Both end by clearing the callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "economy/testing/BankScreenWorld.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace BankView {
namespace {

using namespace std::chrono_literals;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class BankScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_BANK_SCREENSHOT=<file.png> to keep the picture of the bank's cells.
TEST_F(BankScreenshotTest, IdleOpenAndFinishedCellsEachShowTheirState) {
    BankSystem::testing::BankScreenWorld world;
    // The callback captures the fixture and the local world by reference, so it must not run once
    // the test body has returned; the last line of the test clears it.
    world.Engine->SetRenderer([this, &world] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(world.Engine->GetScenes());
    });
    world.Coins->Set(ProjectUtils::BigNumber(1000));
    world.Stars->Set(10);
    world.Processor().Open("10%", CurrencySet{Currency::Stars(10)});
    world.Processor().Open("50%", CurrencySet{Currency::Coins(300u)});
    // Half an hour ends the 10% deposit and leaves the 50% one running, so one picture holds a
    // finished, a running and an idle cell.
    world.Clock->Advance(30min);
    engine::GameObject* layer = world.Open();
    world.Tick(3);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_BANK_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    engine::GameObject* finished = world.Cell(0);
    engine::GameObject* open = world.Cell(2);
    engine::GameObject* idle = world.Cell(3);
    EXPECT_TRUE(finished->Find("Glow")->IsActiveInHierarchy());
    EXPECT_TRUE(finished->Find("Marker")->IsActiveInHierarchy());
    EXPECT_TRUE(finished->Find("Collect")->IsActiveInHierarchy());
    // A day less the 30 minutes advanced: 24:00:00 - 0:30:00 leaves 23:30:00, with the days in
    // front.
    EXPECT_EQ(BankSystem::testing::BankScreenWorld::Text(*open, "Open"), "0:23:30:00");
    // The label gives the whole payout, stake included: 300 coins plus 50% is 450.
    EXPECT_EQ(BankSystem::testing::BankScreenWorld::Text(*open, "Info/Label"), "+450 <sprite name=coin>");
    EXPECT_EQ(BankSystem::testing::BankScreenWorld::Text(*idle, "Info/Label"), "+100%");
    for (engine::GameObject* cell : {finished, open, idle}) {
        for (const char* part : {"Top/Title", "Info/Label", "Icon"}) {
            SCOPED_TRACE(part);
            engine::render::testing::ExpectFits(*layer, *cell->Find(part), *m_Widgets);
        }
    }
    engine::render::testing::ExpectFits(*layer, *open->Find("Open"), *m_Widgets);
    engine::render::testing::ExpectFits(*layer, *finished->Find("Collect"), *m_Widgets);

    // The finished cell's glow shows around it; the idle one has none.
    const auto top = [](engine::GameObject& cell) {
        const auto corners = cell.GetRectTransform().GetWorldCorners();
        // World Y grows upwards and pixel rows downwards, hence 844 minus Y. Three units above the
        // cell's top edge is the middle of the glow's 6-unit rim.
        return std::pair{(corners[0].X + corners[2].X) / 2.0f, 844.0f - corners[2].Y - 3.0f};
    };
    const auto [fx, fy] = top(*finished);
    const auto [ix, iy] = top(*idle);
    EXPECT_TRUE(NearColour(PixelAt(*pixels, fx, fy), {0xFF, 0xD5, 0x4F, 0xFF}, 8));
    EXPECT_FALSE(NearColour(PixelAt(*pixels, ix, iy), {0xFF, 0xD5, 0x4F, 0xFF}, 8));
    // The open cell's top panel in its active colour, the idle one's in its normal one.
    const auto [ox, oy] = top(*open);
    // Adding 8 to a point 3 above the edge lands 5 inside the top panel; 60 to the left keeps away
    // from the middle of the centred title.
    EXPECT_TRUE(NearColour(PixelAt(*pixels, ox - 60.0f, oy + 8.0f), {0xFF, 0xE0, 0x8A, 0xFF}, 8));
    EXPECT_TRUE(NearColour(PixelAt(*pixels, ix - 60.0f, iy + 8.0f), {0xE3, 0xEC, 0xFA, 0xFF}, 8));
    world.Engine->SetRenderer({});
}

// Set LIFESIM_BANK_DIALOG_SCREENSHOT=<file.png> to keep the deposit dialog.
TEST_F(BankScreenshotTest, TheDepositDialogFitsItsTextsAndSliders) {
    BankSystem::testing::BankScreenWorld world;
    world.Engine->SetRenderer([this, &world] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(world.Engine->GetScenes());
    });
    world.Coins->Set(ProjectUtils::BigNumber(1000));
    world.Stars->Set(25);
    world.TicketsCount->Set(12);
    world.Open();
    world.TapAt(*world.Cell(5)->Find("Open"));
    world.Tick(40);
    BankDialogBehaviour* dialog = world.Dialog();
    // ASSERT ends the test here on null, because the lines below dereference the dialog.
    ASSERT_NE(dialog, nullptr);
    // 20 lies within the 25 stars granted above; the ticks that follow let the change reach the
    // picture and the value label.
    dialog->GetGameObject().Find("Stars/Slider")->GetComponent<engine::widgets::Slider>()->SetValue(20.0f);
    world.Tick(3);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_BANK_DIALOG_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }
    engine::GameObject& panel = dialog->GetGameObject();
    for (const char* part : {"Title", "Details", "Coins", "Stars", "Tickets", "Video", "Close"}) {
        SCOPED_TRACE(part);
        engine::render::testing::ExpectFits(panel, *panel.Find(part), *m_Widgets);
    }
    EXPECT_EQ(BankSystem::testing::BankScreenWorld::Text(panel, "Stars/Value"), "20");
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace BankView

/*
 * Draws the slot dialogs off screen in a slot world and checks them by text, pixels and fit. One
 * test wins the big pot, compares the panel with the shade beside it and takes the money; the
 * other goes through the whole list of templates and checks that the parts fit. Both install a
 * renderer callback first, let the world tick until the dialog is in, and drop the callback at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/widgets/Text.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/dialogs/SlotsDialogTemplates.h"
#include "minigames/slots/doubling/SlotsRewardModificationBehaviour.h"
#include "minigames/slots/model/Reward.h"
#include "minigames/testing/SlotsWorld.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/dialogs/layer/PopUpBehaviour.h"

namespace SlotsIntegration {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;
using ProjectUtils::BigNumber;

class SlotsDialogsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // Hooks the widget renderer into the world's frames. The callback refers to both the fixture
    // and the world, so each test clears it before its local world is destroyed.
    void Draw(Testing::SlotsWorld& world) {
        Widgets = std::make_unique<engine::render::WidgetRenderer>(*m_Renderer, m_Sprites);
        GameView::Testing::DialogWorld::Stretch(*world.Screen);
        world.Engine->SetRenderer([this, &world] {
            m_Renderer->BeginFrame();
            Widgets->Draw(world.Engine->GetScenes());
        });
    }
    // The dialog shown on the layer, once it has come in.
    engine::GameObject* Shown(Testing::SlotsWorld& world) {
        world.TickSeconds(1.0f);
        return world.Find("Screen/DialogLayer")->GetComponent<GameView::PopUpBehaviour>()->Content();
    }

    std::unique_ptr<engine::render::WidgetRenderer> Widgets;
};

// Set LIFESIM_SLOTS_SCREENSHOT=<prefix> to keep each dialog as <prefix>-<dialog>.png.
TEST_F(SlotsDialogsScreenshotTest, TheBigWinShowsThePotOnItsPanelWithTheTakeButton) {
    Testing::SlotsWorld world(1, true);
    Draw(world);
    auto& balance = *world.Get<SlotsView::SpinController::IBalance>();
    balance.Bet(BigNumber(100));
    balance.Reward(true, std::make_shared<SlotsView::BigWinReward>(BigNumber(1234567)));
    engine::GameObject* panel = Shown(world);
    ASSERT_NE(panel, nullptr);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_SLOTS_SCREENSHOT")) {
        engine::render::SavePng(*pixels, std::string(out) + "-SlotsBigWin.png");
    }
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "Big win!");
    EXPECT_EQ(panel->Find("Reward")->GetComponent<engine::widgets::Text>()->GetText(), "+1.23M");
    engine::render::testing::ExpectFits(*panel, *panel, *Widgets);
    // The panel's own colour around its middle, the dimmed game beside it.
    const auto corners = panel->GetRectTransform().GetWorldCorners();
    const float left = corners[0].X + 8.0f;
    // Corners 0 and 2 are opposite, so half the sum of their heights is the panel's centre;
    // subtracting it from 844 turns that height into a pixel row. Corners at 222 and 622 give 844
    // - 422 = 422.
    const float middle = 844.0f - (corners[0].Y + corners[2].Y) / 2.0f;
    EXPECT_TRUE(NearColour(PixelAt(*pixels, left, middle), {0xFF, 0xF8, 0xEC, 0xFF}, 6));
    EXPECT_LT(PixelAt(*pixels, 4.0f, middle).R, 0x80) << "the layer's shade";
    world.TapAt(*panel->Find("Take"));
    world.TickSeconds(1.0f);
    // The starting 1e9 less the bet, plus the pot: 1001234467.
    EXPECT_EQ(world.Coins->Value(), BigNumber(1e9 - 100 + 1234567));
    world.Engine->SetRenderer({});
}

// Every slot dialog's texts fit its panel in English.
TEST_F(SlotsDialogsScreenshotTest, EachDialogsPartsFitItsPanel) {
    Testing::SlotsWorld world(1, true);
    Draw(world);
    world.Get<CashBack>()->Add(BigNumber(12345));
    for (const auto& dialog : SlotsDialogTemplates::Dialogs) {
        SCOPED_TRACE(std::string(dialog.Name));
        // The two reward dialogs show a win that the manager holds, so they are reached through a
        // bet and a reward and not opened by name.
        if (dialog.Name == SlotsDialogTemplates::RewardModificator.Name ||
            dialog.Name == SlotsDialogTemplates::BigWin.Name) {
            // A negative net makes the balance low, which the doubling offer needs; the big win
            // opens without it. The win offered for doubling is 100 times 25 = 2500.
            world.Payments.SetNet(dialog.Name == SlotsDialogTemplates::BigWin.Name ? 1000 : -1000);
            world.Coins->Set(BigNumber(2000));
            auto& balance = *world.Get<SlotsView::SpinController::IBalance>();
            balance.Bet(BigNumber(100));
            balance.Reward(
                true, dialog.Name == SlotsDialogTemplates::BigWin.Name
                          ? SlotsView::RewardPtr(std::make_shared<SlotsView::BigWinReward>(BigNumber(5000)))
                          : std::make_shared<SlotsView::StandardCoinsReward>(BigNumber(100), 25));
        } else {
            world.Get<GameView::DialogManager>()->Open(dialog.Name);
        }
        engine::GameObject* panel = Shown(world);
        ASSERT_NE(panel, nullptr);
        engine::render::testing::ExpectFits(*panel, *panel, *Widgets);
        if (const char* out = std::getenv("LIFESIM_SLOTS_SCREENSHOT")) {
            engine::render::SavePng(*m_Renderer->ReadPixels(),
                                    std::string(out) + "-" + std::string(dialog.Name) + ".png");
        }
        // Closing pays a reward still held. Without it the next reward would find one held, be
        // paid at once and open no dialog.
        world.Get<GameView::DialogManager>()->Close();
        world.TickSeconds(1.0f);
    }
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace SlotsIntegration

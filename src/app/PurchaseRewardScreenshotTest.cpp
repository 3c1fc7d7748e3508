/*
 * Draws the purchase ladder inside a running game and checks the picture itself: panel colours for
 * the three row states, drawn rewards, buy button and price. The manager is reset to a chosen step
 * first, then the dialog is opened, its rows are looked up by step, and one picture serves the
 * colour checks. The order matters, because prices have to arrive before the dialog is opened and
 * photographed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "engine/GameObject.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogManager.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/view/LadderViews.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// Fill colours expected for a row that is next to buy, still closed, and already bought; the test
// compares them with a tolerance of 12.
constexpr Rgba ActiveRow{0xFF, 0xE7, 0xA8, 0xFF};
constexpr Rgba LockedRow{0xE4, 0xDE, 0xD4, 0xFF};
constexpr Rgba DoneRow{0xC8, 0xF2, 0xC2, 0xFF};

class PurchaseRewardScreenshotTest : public testing::GameScreenshotTest {
protected:
    // Yields null when the ladder has no row for the step, so callers assert the result before
    // they measure it.
    engine::GameObject* Row(PurchaseRewardSystem2::PurchaseRewardItemsListBehaviour& ladder, int step) {
        PurchaseRewardSystem2::PurchaseRewardItemBehaviour* row = ladder.FindRow(step);
        return row ? &row->GetGameObject() : nullptr;
    }
    // A point on the row's panel, clear of its number, rewards and control.
    static Rgba LadderPanelOf(const SDL_Surface& shot, const engine::GameObject& row) {
        const engine::Rect r = ScreenRect(row);
        return PixelAt(shot, r.X + 6.0f, r.Y + 6.0f);
    }
};

// Set LIFESIM_LADDER_SCREENSHOT=<file.png> to keep the picture.
TEST_F(PurchaseRewardScreenshotTest, TheLadderWithItsActiveRow) {
    // Step 2 becomes the active one, which makes row 1 done and row 3 locked, so one picture
    // covers all three states.
    Resolve<PurchaseRewardSystem2::RewardManager>()->Reset(2);
    // The stand-in's prices come in two seconds.
    m_Game->Tick(150);
    Resolve<GameView::DialogManager>()->Open("EndlessFortune");
    m_Game->Tick(40);
    engine::GameObject* panel = m_Game->Find("Canvas/DialogLayer/PopUpLayer/PurchaseRewardDialogPanel");
    ASSERT_NE(panel, nullptr);
    auto* ladder = panel->GetComponent<PurchaseRewardSystem2::PurchaseRewardItemsListBehaviour>();
    engine::GameObject* active = Row(*ladder, 2);
    engine::GameObject* done = Row(*ladder, 1);
    engine::GameObject* locked = Row(*ladder, 3);
    ASSERT_NE(active, nullptr);
    ASSERT_NE(done, nullptr);
    ASSERT_NE(locked, nullptr);
    auto shot = Shot("LIFESIM_LADDER_SCREENSHOT");
    EXPECT_TRUE(NearColour(LadderPanelOf(*shot, *active), ActiveRow, 12)) << "the next step stands out";
    EXPECT_TRUE(NearColour(LadderPanelOf(*shot, *done), DoneRow, 12));
    EXPECT_TRUE(NearColour(LadderPanelOf(*shot, *locked), LockedRow, 12));
    // Counts what differs from the row's own fill, so an empty box on the bare panel would score
    // near zero and fail.
    EXPECT_GT(Differing(*shot, ScreenRect(*active->Find("Rewards")), ActiveRow), 100)
        << "its rewards are drawn";
    EXPECT_GT(Differing(*shot, ScreenRect(*active->Find("Normal/Buy")), ActiveRow), 100) << "its buy button";
    // Measured against the button's green instead of the row's fill, because the label lies on the
    // button and would otherwise pass without any text.
    EXPECT_GT(Differing(*shot, ScreenRect(*active->Find("Normal/Buy/Label")), Rgba{0x2E, 0x9E, 0x4F, 0xFF}),
              20)
        << "with its price";
    // Every shown row lies inside the screen's width.
    for (engine::GameObject* row : {active, done, locked, &ladder->m_FinalItem->GetGameObject()}) {
        const engine::Rect r = ScreenRect(*row);
        EXPECT_GE(r.X, 0.0f);
        // The canvas is 390 wide; the extra half pixel absorbs rounding in the layout.
        EXPECT_LE(r.X + r.Width, 390.5f);
    }
}

}  // namespace
}  // namespace app

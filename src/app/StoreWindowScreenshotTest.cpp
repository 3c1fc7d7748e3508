/*
 * Opens the store in a running game and checks two of its pages by picture and by layout. A kit is
 * activated before the store opens, so the main page has an offer to show; the test then taps the
 * last tab and examines the old page the same way. Rows are reached through the page list of the
 * store layer, which exists only after the navigator has opened it. Each page needs its own
 * picture, taken after the ticks that let it settle.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"
#include "store/offers/OfferActivator.h"
#include "store/view/StoreWindow.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr Rgba CellWhite{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Rgba Green{0x2E, 0x9E, 0x4F, 0xFF};

// The store window drawn offscreen: the main page with a running kit, and the old page.
class StoreWindowScreenshotTest : public testing::GameScreenshotTest {
protected:
    // The clock is bound in the root context before the game starts, so what resolves it during
    // start-up gets this fixed time, and the kit's running time does not depend on the day of the
    // run.
    void BeforeStart() override {
        m_Game->Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(
            std::make_shared<ProjectUtils::testing::FakeServerTime>(1767225600, true));
    }
    // Null until the store layer has been created, so the test asserts it once after opening the
    // store and uses it freely from there.
    StoreView::StoreViewPagesListBehaviour* Store() {
        auto* layer = Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::Store);
        return layer ? layer->GetGameObject().GetComponent<StoreView::StoreViewPagesListBehaviour>()
                     : nullptr;
    }
    // Every shown row lies across the screen's width.
    void ExpectRowsOnScreen() {
        StoreView::StoreList* list = Store()->CurrentList();
        // Counting the rows keeps the check from passing on an empty list, where the loop would
        // compare nothing.
        int shown = 0;
        for (int i = 0; i < list->GetItemsCount(); ++i) {
            engine::GameObject* row = list->GetItem(i);
            // A list may have no object for an index, or a hidden one; such rows have no place on
            // the screen to check.
            if (!row || !row->IsActiveInHierarchy()) {
                continue;
            }
            ++shown;
            const engine::Rect r = ScreenRect(*row);
            EXPECT_GE(r.X, 0.0f) << i;
            EXPECT_LE(r.X + r.Width, 390.5f) << i;
        }
        EXPECT_GT(shown, 2);
    }
    // Samples 4 pixels in from the left edge at half height, where the object's own fill shows
    // rather than its centred contents.
    static Rgba LeftOf(const SDL_Surface& shot, const engine::GameObject& object) {
        const engine::Rect r = ScreenRect(object);
        return PixelAt(shot, r.X + 4.0f, r.Y + r.Height / 2.0f);
    }
};

// Set LIFESIM_STORE_MAIN_SCREENSHOT=<file.png> and LIFESIM_STORE_OLD_SCREENSHOT=<file.png> to keep
// the pictures.
TEST_F(StoreWindowScreenshotTest, TheMainPageWithAKitAndTheOldPage) {
    // The store's own lesson has been met.
    ProjectUtils::Testing::PassLaterLessons(m_Game->Game->GetContexts().Project());
    // Has to come before the store is opened, so that the kit is already running when the main
    // page is built.
    Resolve<OffersSystem::OfferActivator>()->ForceActivate("StarterKit", false);
    Resolve<GameView::GameNavigator>()->OpenBestOffersStore();
    m_Game->Tick(40);
    ASSERT_NE(Store(), nullptr);
    StoreView::StoreList* list = Store()->CurrentList();
    ASSERT_NE(list, nullptr);
    // The kit's cell is expected at index 1 of the main page; another row placed before it would
    // move it and fail the title check.
    engine::GameObject* kit = list->GetItem(1);
    ASSERT_NE(kit, nullptr);
    auto shot = Shot("LIFESIM_STORE_MAIN_SCREENSHOT");
    EXPECT_EQ(kit->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "Starter kit");
    EXPECT_TRUE(NearColour(LeftOf(*shot, *kit->Find("Back")), CellWhite, 12)) << "the cell's card";
    // The cell's card is white, so pixels that differ from white inside the lines' box are the
    // written contents.
    EXPECT_GT(Differing(*shot, ScreenRect(*kit->Find("Lines")), CellWhite), 100)
        << "its contents are written";
    ExpectRowsOnScreen();

    // The old page is the last one. Pages count from zero but tabs are named from one: with four
    // pages, old is 3 and the tab is Tab4.
    const int old = Store()->Pages()->PagesCount() - 1;
    m_Game->Tap(Store()->GetGameObject().Find("Tabs/Tab" + std::to_string(old + 1))->GetPath());
    m_Game->Tick(40);
    // Stops here if the tap did not switch pages, since the row lookups below make sense only on
    // the old page.
    ASSERT_EQ(Store()->CurrentPage(), old);
    // The earlier picture still shows the main page, so a new one replaces it.
    shot = Shot("LIFESIM_STORE_OLD_SCREENSHOT");
    // Rows of this page are found by what they hold, not by index, so the check survives a change
    // in their order.
    engine::GameObject* header =
        Store()->CurrentList()->GetItem(StoreView::StoreRow(GameView::StoreSection::IncomeX2));
    ASSERT_NE(header, nullptr);
    EXPECT_GT(Differing(*shot, ScreenRect(*header->Find("Label")), Rgba{0xFF, 0xF8, 0xEC, 0xFF}), 50)
        << "the header is written on the layer's panel";
    // One row holds two offers side by side; child 0 below is the cell of the first, Income1.
    engine::GameObject* income = Store()->CurrentList()->GetItem(
        StoreView::StoreRow(StoreView::DuplexItem(StoreView::ItemType::IncomeOld, "Income1", "Income2")));
    ASSERT_NE(income, nullptr);
    EXPECT_TRUE(NearColour(LeftOf(*shot, *income->GetChild(0)->Find("Buy")), Green, 12))
        << "the price to pay";
    // The reward of a cell stands clear of its price.
    const engine::Rect reward = ScreenRect(*income->GetChild(0)->Find("RewardBox"));
    const engine::Rect price = ScreenRect(*income->GetChild(0)->Find("Buy"));
    // Y grows downwards in screen rectangles, so the reward's bottom edge must not pass the
    // price's top. A reward at 100 with height 60 ends at 160, and a price starting at 159.5 still
    // passes.
    EXPECT_LE(reward.Y + reward.Height, price.Y + 0.5f);
    ExpectRowsOnScreen();
}

}  // namespace
}  // namespace app

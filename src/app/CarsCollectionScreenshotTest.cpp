/*
 * Walks through the car collection in a game drawn offscreen: buys a car, starts its upgrade,
 * looks at the running upgrade's dialog and then opens the wish dialog. It is one long test
 * because each step needs the state left by the one before: the upgrade button is used only after
 * the purchase, and the cooldown dialog only after the payment. Dialogs are found by component
 * type under the pop-up layer, and their text is checked by counting pixels that differ from the
 * colour behind it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/screens/CarsCollectionDialogs.h"
#include "collections/wishes/screens/WishScreens.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/UpdateDispatcher.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/time/IServerTime.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr const char* CarsButton = "Canvas/MainView/Content/CarsCollectionButton";
constexpr Rgba CarsGreen{0x2E, 0x9E, 0x4F, 0xFF};

// By this clock no time passes, so an upgrade started in the test is still running when its
// picture is taken, however many frames are ticked in between.
class CarsServerTime final : public ProjectUtils::IServerTime {
public:
    bool IsAvailable() const override { return true; }
    ProjectUtils::ServerDateTime GetCurrentTime() const override {
        return ProjectUtils::ServerDateTime(std::chrono::seconds(1767225600));
    }
    std::int64_t GetCurrentTimeStamp() const override { return 1767225600; }
};

// The car list, the running upgrade's dialog and the wish dialog drawn offscreen.
class CarsCollectionScreenshotTest : public testing::GameScreenshotTest {
protected:
    void BeforeStart() override {
        m_Game->Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(
            std::make_shared<CarsServerTime>());
    }
    // Posts an update and then gives the game 40 frames to act on it. It follows changes made
    // directly to the balance or the items, which no tap announces, and the purchase.
    void Settle() {
        Resolve<ProjectUtils::UpdateDispatcher>()->Post();
        m_Game->Tick(40);
    }
    engine::GameObject* Dialogs() { return m_Game->Find("Canvas/DialogLayer/PopUpLayer"); }
    // A point just inside the left edge of the object, half way down.
    static Rgba LeftOf(const SDL_Surface& shot, const engine::GameObject& object) {
        const engine::Rect r = ScreenRect(object);
        return PixelAt(shot, r.X + 4.0f, r.Y + r.Height / 2.0f);
    }
};

// Set LIFESIM_CARS_SCREENSHOT, LIFESIM_CARS_COOLDOWN_SCREENSHOT and LIFESIM_WISH_SCREENSHOT to
// files (.png) to keep the pictures.
TEST_F(CarsCollectionScreenshotTest, TheCarListTheRunningUpgradeAndTheWishDialogDraw) {
    // Set before the layer is opened, and large enough that the test can pay for both the car and
    // its upgrade.
    Resolve<GameCore::Balance>()->Set(ProjectUtils::BigNumber(10'000'000));
    // The job is asked from the unlock data, so the test follows that data if the requirement
    // changes. The result may be empty and is checked before it is dereferenced.
    const auto job = Resolve<GameCollection::CarsUnlockInfo>()->GetRequiredJobName("CarsCollection1");
    ASSERT_TRUE(job.has_value());
    Resolve<GameCore::IItemsNameProcessor>()->Activate(*job);
    Settle();
    m_Game->Tap(CarsButton);
    m_Game->Tick(40);
    // Null if the tap did not open the layer, which ends the test here.
    auto* layer = Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::CarsCollection);
    ASSERT_NE(layer, nullptr);
    engine::GameObject& root = layer->GetGameObject();
    auto shot = Shot("LIFESIM_CARS_SCREENSHOT");
    engine::GameObject* coins = root.Find("Info/BuyPart/Coins");
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->IsActiveInHierarchy());
    EXPECT_TRUE(NearColour(LeftOf(*shot, *coins), CarsGreen, 12)) << "the coins can buy it";
    const engine::Rect strip = ScreenRect(*root.Find("Strip"));
    EXPECT_GE(strip.X, 0.0f);
    EXPECT_LE(strip.X + strip.Width, 390.0f);

    m_Game->Tap(coins->GetPath());
    Settle();
    // The upgrade button belongs to InfoPart, while the coins button tapped above belongs to
    // BuyPart, so the purchase has to settle first.
    m_Game->Tap(root.Find("Info/InfoPart/UpgradeHolder/Upgrade")->GetPath());
    m_Game->Tick(40);
    auto* offer = Dialogs()->GetComponentInChildren<GameCollection::CarsCollectionUpgradeDialogBehaviour>();
    ASSERT_NE(offer, nullptr);
    engine::GameObject* pay = offer->GetGameObject().Find("Pay/Coins");
    ASSERT_NE(pay, nullptr);
    m_Game->Tap(pay->GetPath());
    m_Game->Tick(40);
    // Searched for again after paying, as the running upgrade is shown by a different behaviour
    // from the offer.
    auto* running = Dialogs()->GetComponentInChildren<GameCollection::CarsCollectionCooldownBehaviour>();
    ASSERT_NE(running, nullptr);
    shot = Shot("LIFESIM_CARS_COOLDOWN_SCREENSHOT");
    const engine::Rect timer = ScreenRect(*running->GetGameObject().Find("Timer"));
    // The colour is the plain one expected behind the text; more than 20 pixels that differ from
    // it mean that something is written there, without fixing the wording.
    EXPECT_GT(Differing(*shot, timer, {0xFF, 0xF8, 0xEC, 0xFF}), 20) << "the time left is drawn";
    // The cooldown dialog is closed and given its frames before the wish dialog opens, so the next
    // picture is not taken with both on screen.
    Resolve<GameView::DialogManager>()->Close();
    m_Game->Tick(40);

    // The wish dialog is opened by name and not through a button, so the item is activated and
    // settled beforehand.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.6");
    Settle();
    Resolve<GameView::DialogManager>()->Open(WishesSystem::WishDialogName);
    m_Game->Tick(40);
    auto* wishes = Dialogs()->GetComponentInChildren<WishesSystem::WishDialogBehaviour>();
    ASSERT_NE(wishes, nullptr);
    shot = Shot("LIFESIM_WISH_SCREENSHOT");
    const engine::Rect asap = ScreenRect(*wishes->GetGameObject().Find("Asap"));
    EXPECT_GT(Differing(*shot, asap, {0xFF, 0xF8, 0xEC, 0xFF}), 20) << "the wish's line is drawn";
}

}  // namespace
}  // namespace app

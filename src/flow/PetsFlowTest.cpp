#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "collections/pets/model/PetsCollection.h"
#include "core/payments/PaymentsList.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "platform/payments/StandInStore.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using StoreItemsIntegration::StandInStore;

// A missing object or a missing text component gives "?", so a wrong path shows up as a failed
// comparison and not as a null access.
std::string TextAt(const engine::GameObject& root, const std::string& path) {
    const engine::GameObject* object = root.Find(path);
    const auto* text = object != nullptr ? object->GetComponent<engine::widgets::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "?";
}

// A pet bought in the store as a player would, through the stand-in payments.
class PetsFlowTest : public Testing::NewLifeTest {
protected:
    // Must happen before the start, so that what the start creates finds this clock.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void OnArrival() override {
        // The days stand still, so no warning of a month start covers the screen meanwhile.
        Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero);
    }
    // The asker stands in for the player's answer and says yes at once, so the purchase completes
    // inside the Purchase call. The callback writes to a local variable, which is why completion
    // is required before this method returns. The tick afterwards lets the game react.
    void Buy(const std::string& name) {
        Resolve<StandInStore>()->SetAsker(
            [](const StoreItemsIntegration::IProduct&, std::function<void(StandInStore::Outcome)> answer) {
                answer(StandInStore::Outcome::Bought);
            });
        bool completed = false;
        Resolve<StandInStore>()->Purchase(name, [&] { completed = true; });
        ASSERT_TRUE(completed);
        Game->Tick();
    }

    // The container holds the same object, so advancing it here moves the game's server time.
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
};

TEST_F(PetsFlowTest, ABoughtMouseIsFedAndListedAsAPetsIncomeWhichTheIncomeBoosterDoubles) {
    // The products load first.
    Game->Tick(3 * 60);
    Buy("Mouse");
    const auto mouse = Resolve<PetsSystem::PetsCollection>()->GetPet("Mouse");
    ASSERT_EQ(mouse->Level(), 1u);
    EXPECT_TRUE(mouse->IsFed());

    auto layers = Resolve<GameView::LayersManager>();
    Testing::PlayerDriver player(*Game);
    player.Tap(*Game->Find("Canvas/MainView/TopBar/TopBar/Coins"));
    // Gives the tapped layer time to open before it is asked for.
    Game->Tick(20);
    ASSERT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Balance);
    engine::GameObject& panel = layers->GetCreatedLayer(GameView::GameLayer::Balance)->GetGameObject();
    // With a single row, the PaymentItem paths below can mean only the mouse's.
    ASSERT_EQ(panel.Find("Scroll/Content/Income")->GetChildCount(), 1);
    EXPECT_EQ(TextAt(panel, "Scroll/Content/Income/PaymentItem/Label"), "Mouse");
    EXPECT_EQ(TextAt(panel, "Scroll/Content/Income/PaymentItem/Value"), "2000");

    // A second mouse doubles it, and the income booster doubles that.
    Buy("Mouse");
    const auto payments = Resolve<PaymentsSystem::PaymentsList>();
    // Two mice at 2000 each make 4000. The flag decides whether boosters count: further down, true
    // gives 8000 under the booster while false stays at 4000.
    EXPECT_EQ(payments->GetMonthlyIncome("Pets", true), BigNumber(4000));
    Resolve<GameBoosters::BoosterManager>()->AddDuration(GameBoosters::BoosterNames::FullIncomeX2,
                                                         std::chrono::hours(1), false);
    EXPECT_EQ(payments->GetMonthlyIncome("Pets", true), BigNumber(8000));
    EXPECT_EQ(payments->GetMonthlyIncome("Pets", false), BigNumber(4000));

    // Unfed, it earns nothing.
    ServerTime->Advance(12 * 3600);
    // The mouse was fed when bought, and a meal lasts 12 hours, so at exactly that age it is
    // already hungry. The booster cannot hide this, as twice nothing is nothing.
    EXPECT_EQ(payments->GetMonthlyIncome("Pets", true), BigNumber(0));
}

}  // namespace
}  // namespace ProjectUtils

/*
 * Checks the small display parts of the slot screen against the live model in a test world. Part
 * puts one component on an object of its own, the test then changes the pot, the cash back, the
 * statistics or the boosters, and Refresh lets the part redraw before its text or badge is read.
 * The expected numbers follow from the installer's constants, so changing those means changing the
 * texts here.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/widgets/Text.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/bet/SlotsCashBackFormatterBehaviour.h"
#include "minigames/slots/bet/SlotsCashBackIndicatorBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningMaxChargesBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSlotsBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/guarantee/GuaranteeWinningStepsCounterBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningTimerBehaviour.h"
#include "minigames/slots/guarantee/SlotsVipPassIndicatorBehaviour.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/jackpot/SlotsBigWinFormatterBehaviour.h"
#include "minigames/slots/jackpot/SlotsLayerResetBehaviour.h"
#include "minigames/slots/statistics/SlotsStatisticsFormatterBehaviour.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "minigames/testing/SlotsWorld.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using Testing::SlotsWorld;

// The slot screen's small parts on one object each, as the screen will hold them, refreshed by the
// screen's updater.
class SlotsScreenPartsTest : public testing::Test {
protected:
    // Registers a one-component template under the given name and creates an object from it on the
    // screen. The name identifies the template, so each part in a test uses its own. The returned
    // pointer is not owned by the caller; the object belongs to the engine.
    template <class T>
    T* Part(const std::string& name, const std::string& format = {}) {
        // The format is captured by value, so the template does not depend on the caller's string
        // staying alive.
        World.Engine->GetTemplates().Register(name, [format](engine::GameObject& root) {
            auto* part = root.AddComponent<T>();
            // The branch is chosen at compile time because only formatter parts have a format and
            // a value event; for other types these lines would not compile. The text widget goes
            // on the same object, where TextOf looks for it.
            if constexpr (std::is_base_of_v<ProjectUtils::FormatterBehaviour<>, T>) {
                part->m_Format.m_LocalizationPattern = format;
                ScreenKit::BindText(part->m_OnValueChanged, *root.AddComponent<engine::widgets::Text>());
            }
            // Only parts that take screen updates get an updater. The others redraw on their own
            // occasions, such as being activated.
            if constexpr (std::is_base_of_v<ProjectUtils::IUpdateComponent, T>) {
                root.AddComponent<GameView::ScreenUpdaterBehaviour>();
            }
        });
        engine::GameObject* object =
            World.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(name, World.Screen);
        return object->GetComponent<T>();
    }
    // Valid only for formatter parts, because Part adds a text widget to no others.
    static std::string TextOf(engine::Component* part) {
        return part->GetGameObject().GetComponent<engine::widgets::Text>()->GetText();
    }
    // Posting only announces a change; the tick after it lets the updaters act on it. Tests that
    // read a part without this step rely on it reacting at once.
    void Refresh() {
        World.Dispatcher->Post();
        World.Tick();
    }

    SlotsWorld World{1};
};

// Follows the pot through growth, win and payout, and checks that a negative total is shown with
// its sign.
TEST_F(SlotsScreenPartsTest, TheAmountsShowThePotTheCashBackAndTheLifesGain) {
    auto* pot = Part<SlotsBigWinFormatterBehaviour>("Pot");
    auto* cashBack = Part<SlotsCashBackFormatterBehaviour>("CashBack", "GUI/SlotsCashBackMessage");
    auto* gain = Part<SlotsStatisticsFormatterBehaviour>("Gain");
    World.Tick();
    EXPECT_EQ(TextOf(pot), "5000");
    EXPECT_EQ(TextOf(cashBack), "0 of the coins you lost can come back to you.");
    EXPECT_EQ(TextOf(gain), "0");
    // A hundredth of this amount goes into the pot: 5000 plus 1000 gives the 6000 expected below.
    World.Get<BigWin>()->Increase(BigNumber(100000));
    World.Get<CashBack>()->Add(BigNumber(12));
    World.Get<SlotsStatisticsState>()->TotalReward = BigNumber(-40);
    Refresh();
    EXPECT_EQ(TextOf(pot), "6000");
    EXPECT_EQ(TextOf(gain), "-40");
    // The pot just won shows until it is paid.
    World.Get<BigWin>()->OnWin(1);
    Refresh();
    EXPECT_EQ(TextOf(pot), "6000");
    World.Get<BigWin>()->ClearWinningValue();
    Refresh();
    // Once the won value is cleared, the new pot becomes visible. It starts at 100000, the second
    // entry of BigWinReward, and is shown in short form.
    EXPECT_EQ(TextOf(pot), "100K");
    // Switching the object off and on makes the message take up the 12 added earlier.
    cashBack->GetGameObject().SetActive(false);
    cashBack->GetGameObject().SetActive(true);
    EXPECT_EQ(TextOf(cashBack), "12 of the coins you lost can come back to you.");
}

// Both amounts are set before the layer is hidden, so the zeros at the end can only come from the
// reset.
TEST_F(SlotsScreenPartsTest, HidingTheSlotLayerForgetsThePotWonAndTheCashBack) {
    auto* reset = Part<SlotsLayerResetBehaviour>("Layer");
    World.Tick();
    World.Get<BigWin>()->OnWin(1);
    World.Get<CashBack>()->Add(BigNumber(50));
    // No tick follows, so the reset has to happen during the deactivation itself.
    reset->GetGameObject().SetActive(false);
    EXPECT_EQ(World.Get<BigWin>()->GetWinningValue(), BigNumber::Zero);
    EXPECT_EQ(World.Get<CashBack>()->Value(), BigNumber::Zero);
}

// Each part switches a child badge and not its own object, so the part stays active and can show
// the badge again later.
TEST_F(SlotsScreenPartsTest, TheIndicatorsShowTheCashBackAndTheVipPass) {
    auto* cashBack = Part<SlotsCashBackIndicatorBehaviour>("CashBackIndicator");
    cashBack->Target = cashBack->GetGameObject().CreateChild("Badge");
    auto* vip = Part<SlotsVipPassIndicatorBehaviour>("Vip");
    vip->Target = vip->GetGameObject().CreateChild("Badge");
    World.Tick();
    EXPECT_FALSE(cashBack->Target->IsActiveSelf());
    EXPECT_FALSE(vip->Target->IsActiveSelf());
    // One coin is enough, which fixes the limit for showing the badge at anything above zero.
    World.Get<CashBack>()->Add(BigNumber(1));
    // The name has to match SlotsInstaller::VipSlotsBooster, which VipPass looks up on each call.
    World.Boosters->Active.insert("VipSlots");
    Refresh();
    EXPECT_TRUE(cashBack->Target->IsActiveSelf());
    EXPECT_TRUE(vip->Target->IsActiveSelf());
}

// Runs the free offer until it is used up and reads the queue, the charges and the timer along the
// way. The day format only serves as a simple pattern with a number in it, so "9 days" means nine
// queued spins.
TEST_F(SlotsScreenPartsTest, TheOffersButtonCountsAndTimer) {
    World.Clock->SetAvailable(true);
    auto* button = Part<GuaranteeWinningSlotsBehaviour>("Buy");
    auto* queued = Part<GuaranteeWinningStepsCounterBehaviour>("Queued", "GUI/DurationDays");
    auto* charges = Part<GuaranteeWinningMaxChargesBehaviour>("Charges", "GUI/DurationDays");
    auto* timer = Part<GuaranteeWinningTimerBehaviour>("Timer");
    World.Tick();
    EXPECT_EQ(TextOf(queued), "0 days");
    EXPECT_EQ(TextOf(charges), "3 days");
    // Uses all 3 charges. Each adds 3 steps, which makes the 9 expected in the queue.
    for (int i = 0; i < 3; ++i) {
        button->Activate();
    }
    Refresh();
    EXPECT_EQ(TextOf(queued), "9 days");
    World.Clock->Advance(std::chrono::minutes(10));
    World.TickSeconds(1.1f);
    // The lock lasts 30 minutes and 10 have passed, so 20 remain. Only the number is searched for,
    // which leaves the timer's wording free to change.
    EXPECT_NE(TextOf(timer).find("20"), std::string::npos) << TextOf(timer);
    // A fourth press with no charges left goes through the locked activator and must leave the
    // queue at 9 and not raise it to 12.
    button->Activate();
    EXPECT_EQ(World.Get<GuaranteeWinningSteps>()->Count(), 9u) << "the button respects the lock";
}

}  // namespace
}  // namespace SlotsIntegration

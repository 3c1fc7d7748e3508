/*
 * Tests the cash back from the lost bet to the payout, and the dialogs around it. Spins sent
 * through the dispatcher fill it, and the activator for its video location moves it into the
 * coins. The fixture then leaves the slot screen through the guard, which either finishes at once
 * or waits for the cash back dialog to close. The last test covers the other dialog, shown when a
 * loss leaves too few coins to go on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "engine/widgets/Text.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/bet/CashBackActivator.h"
#include "minigames/slots/bet/SlotsCashBackDialogBehaviour.h"
#include "minigames/slots/bet/SlotsCashBackGuardBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/testing/SlotsWorld.h"
#include "shell/ads/testing/FakeRewardedVideoLaunch.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using Testing::SlotsWorld;

// The totals build up over the spins, each share rounded by itself with halves to even: 15 adds 2
// (1.5), 25 adds 2 (2.5), 5 adds nothing (0.5), the won 1000 adds nothing and 35 adds 4 (3.5),
// which makes 8.
TEST(CashBackTest, EveryBetThatDidNotWinPutsATenthAside) {
    SlotsWorld world(1);
    const auto dispatcher = world.Get<SlotsDispatcher>();
    const auto cashBack = world.Get<CashBack>();
    struct Spin {
        double Bet;
        bool Won;
        double Total;
    };
    const Spin spins[] = {{15, false, 2}, {25, false, 4}, {5, false, 4}, {1000, true, 4}, {35, false, 8}};
    for (const Spin& spin : spins) {
        dispatcher->OnBet(BigNumber(spin.Bet));
        dispatcher->OnReward(spin.Won, spin.Won ? std::make_shared<SlotsView::StarsReward>(1) : nullptr);
        EXPECT_EQ(cashBack->Value(), BigNumber(spin.Total)) << spin.Bet;
    }
}

TEST(CashBackTest, TheVideoOfItsLocationPaysTheCashBackIntoTheCoins) {
    SlotsWorld world(1);
    world.Get<CashBack>()->Add(BigNumber(40));
    int posts = 0;
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        int* Posts;
        void OnUpdate() override { ++*Posts; }
    } counter;
    counter.Posts = &posts;
    world.Dispatcher->AddObserver(&counter, 0);
    // The world holds several activators under this interface, so the one for the cash back is
    // picked by its first location.
    for (const auto& activator : world.Container.ResolveAll<Ads::IRewardedVideoRewardActivator>()) {
        if (activator->Locations().front() == Ads::SlotsVideoLocations::SlotsCashBack) {
            activator->Activate(Ads::SlotsVideoLocations::SlotsCashBack, {}, false);
        }
    }
    EXPECT_EQ(world.Coins->Value(), BigNumber(1e9 + 40));
    EXPECT_EQ(world.Get<CashBack>()->Value(), BigNumber::Zero);
    // Checked before the second TakeCashBack, which posts again even though it pays nothing.
    EXPECT_EQ(posts, 1);
    world.Get<CashBackActivator>()->TakeCashBack();
    EXPECT_EQ(world.Coins->Value(), BigNumber(1e9 + 40)) << "an empty cash back pays nothing";
    // The counter is a local destroyed before the world, so the dispatcher must not be left with a
    // pointer to it.
    world.Dispatcher->RemoveObserver(&counter);
}

// The way out of the slot screen, with the dialogs shown.
class CashBackGuardTest : public testing::Test {
protected:
    // The template carries nothing but the guard, which is enough to run the way out. The listener
    // counts how often the guard lets it go on.
    CashBackGuardTest() {
        World.Engine->GetTemplates().Register(
            "WayOut", [](engine::GameObject& root) { root.AddComponent<SlotsCashBackGuardBehaviour>(); });
        Guard = World.Container.Resolve<ProjectUtils::IGameObjectFactory>()
                    ->Create("WayOut", World.Screen)
                    ->GetComponent<SlotsCashBackGuardBehaviour>();
        Guard->OnFinish().AddListener([this] { ++Finished; });
    }
    // Null for no dialog and also for more than one, so a non-null result proves that exactly one
    // is open.
    SlotsCashBackDialogBehaviour* Dialog() {
        const auto dialogs = World.Screen->GetComponentsInChildren<SlotsCashBackDialogBehaviour>();
        return dialogs.size() == 1 ? dialogs.front() : nullptr;
    }

    SlotsWorld World{1, true};
    SlotsCashBackGuardBehaviour* Guard = nullptr;
    int Finished = 0;
};

TEST_F(CashBackGuardTest, WithoutACashBackTheWayOutGoesOnAtOnce) {
    Guard->CheckCashBack();
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Dialog(), nullptr);
}

// The second of ticking gives the dialog time to appear before it is looked up. The tap finishes
// the way out at once, while the dialog object is only expected to be gone a second later.
TEST_F(CashBackGuardTest, ACashBackIsOfferedAndTheWayOutGoesOnOnceItsDialogCloses) {
    World.Get<CashBack>()->Add(BigNumber(1234));
    Guard->CheckCashBack();
    World.TickSeconds(1.0f);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Finished, 0);
    const auto* message = Dialog()->GetGameObject().Find("Message")->GetComponent<engine::widgets::Text>();
    EXPECT_EQ(message->GetText(), "1234 of the coins you lost can come back to you.");
    World.TapAt(*Dialog()->GetGameObject().Find("Miss"));
    EXPECT_EQ(Finished, 1);
    World.TickSeconds(1.0f);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(World.Coins->Value(), BigNumber(1e9)) << "declined";
}

// Reports a failed video straight to the dialog, without a launcher; the way out must go on all
// the same.
TEST_F(CashBackGuardTest, TheDialogClosesAfterItsVideoWhateverTheResult) {
    World.Get<CashBack>()->Add(BigNumber(10));
    Guard->CheckCashBack();
    World.TickSeconds(1.0f);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnRewardedVideo(false);
    EXPECT_EQ(Finished, 1);
    World.TickSeconds(1.0f);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(CashBackGuardTest, TheDialogsVideoButtonAsksAtTheCashBacksPlaceAndTheDialogGoesAfterIt) {
    auto launch = std::make_shared<Ads::Testing::FakeRewardedVideoLaunch>();
    // One fake stands behind both interfaces, so the test sees the request and also gives its
    // answer. It is bound before the dialog is created, so that the dialog's button finds it.
    World.Container.Bind<Ads::IRewardedVideoLauncher>().FromInstance(launch);
    World.Container.Bind<Ads::IRewardedVideoLaunchDelegate>().FromInstance(launch);
    World.Get<CashBack>()->Add(BigNumber(10));
    Guard->CheckCashBack();
    World.TickSeconds(1.0f);
    ASSERT_NE(Dialog(), nullptr);
    World.TapAt(*Dialog()->GetGameObject().Find("Video"));
    ASSERT_EQ(launch->Requests.size(), 1u);
    EXPECT_EQ(launch->Requests.front().Location, Ads::SlotsVideoLocations::SlotsCashBack);
    EXPECT_EQ(Finished, 0) << "the video plays first";
    launch->Answer(false);
    EXPECT_EQ(Finished, 1);
    World.TickSeconds(1.0f);
    EXPECT_EQ(Dialog(), nullptr);
}

// The texts of the open dialogs' messages.
std::vector<std::string> OpenMessages(SlotsWorld& world) {
    world.TickSeconds(1.0f);
    std::vector<std::string> messages;
    for (auto* presenter : world.Screen->GetComponentsInChildren<GameView::DialogPresenterBehaviour>()) {
        // Dialogs without a "Message" object are skipped, so an empty result means no message
        // rather than no dialog.
        if (engine::GameObject* message = presenter->GetGameObject().Find("Message")) {
            messages.push_back(message->GetComponent<engine::widgets::Text>()->GetText());
        }
    }
    return messages;
}

// An income of 1000 makes the smallest bet and the start bet 100. The first loss takes 250 coins
// to 150, enough for another bet; the second leaves 50, so the dialog opens and spinning is no
// longer available.
TEST(LoseDialogTest, ALossThatLeavesTooFewCoinsForTheSmallestBetOpensSlotsLose) {
    SlotsWorld world(1, true);
    world.Payments.SetNet(1000);
    world.Coins->Set(BigNumber(250));
    const auto steps = world.Get<GuaranteeWinningSteps>();
    steps->SetSteps({false});
    world.Spin();
    EXPECT_EQ(world.Coins->Value(), BigNumber(150));
    EXPECT_TRUE(OpenMessages(world).empty()) << "150 still covers a bet of 100";
    // Each list holds one step, so the loss has to be set again for the second spin.
    steps->SetSteps({false});
    world.Spin();
    EXPECT_EQ(OpenMessages(world),
              std::vector<std::string>{"You have too few coins for the smallest bet. Come "
                                       "back when your job has paid you."});
    EXPECT_FALSE(world.Spins().IsAvailable());
}

}  // namespace
}  // namespace SlotsIntegration

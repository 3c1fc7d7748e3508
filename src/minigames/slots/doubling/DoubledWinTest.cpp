/*
 * Tests which slot wins are held in a reward dialog, which are paid at once, and that a held win
 * is paid once however the dialog ends. The fixture starts poor enough for the doubling offer, and
 * its helper places a bet and hands over a chosen reward in place of a real spin. The checks then
 * read the coins, the dialog's texts, the manager's held reward and what the recording handler
 * heard. Two tests at the end stand outside the fixture: the limits of the win conditions, and a
 * world with no dialog layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "minigames/slots/doubling/BetLimitRewardModificationCondition.h"
#include "minigames/slots/doubling/FixedLimitRewardModificationCondition.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "minigames/slots/doubling/SlotsRewardModificationBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "minigames/slots/statistics/SlotsTutorialController.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"
#include "shell/ads/testing/FakeRewardedVideoLaunch.h"
#include "shell/dialogs/DialogManager.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using SlotsView::RewardPtr;
using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

// A life whose coins run out within three months, with the dialogs shown; each spin's end is given
// the reward the test chooses, as the spin controller hands it over.
class DoubledWinTest : public testing::Test {
protected:
    // 2000 coins at a loss of 1000 a month last two months, which counts as a low balance, so a
    // small coin win opens the dialog unless a test changes this.
    DoubledWinTest() {
        World.Payments.SetNet(-1000);
        World.Coins->Set(BigNumber(2000));
        World.Get<SlotsDispatcher>()->AddHandler(&Heard);
    }

    // The bet is taken before the reward is given, so each call costs 100 by default; it need not
    // match the bet inside the reward. A null reward ends the spin as a loss. The half second lets
    // a dialog open.
    void EndSpin(const RewardPtr& reward, double bet = 100) {
        auto& balance = *World.Get<SlotsView::SpinController::IBalance>();
        balance.Bet(BigNumber(bet));
        balance.Reward(reward != nullptr, reward);
        World.TickSeconds(0.5f);
    }
    static RewardPtr Coins(double bet, std::uint32_t multiplier) {
        return std::make_shared<SlotsView::StandardCoinsReward>(BigNumber(bet), multiplier);
    }
    // The open reward dialog, or none.
    SlotsRewardModificationBehaviour* Dialog() {
        const auto dialogs = World.Screen->GetComponentsInChildren<SlotsRewardModificationBehaviour>();
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    std::string DialogName() {
        return Dialog()
                   ? Dialog()->GetGameObject().Find("Title")->GetComponent<engine::widgets::Text>()->GetText()
                   : "";
    }
    BigNumber Coins() const { return World.Coins->Value(); }

    // Before the world: a dialog still open when the world goes pays its win to it.
    RecordingSlotsHandler Heard;
    SlotsWorld World{4, true};
    std::shared_ptr<RewardModificationManager> Manager = World.Get<RewardModificationManager>();
};

TEST_F(DoubledWinTest, WhichWinsOpenADialogAndWhichArePaidAtOnce) {
    struct Case {
        const char* Name;
        bool LowBalance;
        RewardPtr Reward;
        const char* Dialog;
    };
    // An empty dialog name means the win is paid at once. The first win is 3333 times 3 = 9999,
    // one short of the next case's 10000, and the big win needs no low balance.
    const Case cases[] = {
        {"a small coin win while short of money", true, Coins(3333, 3), "Lucky spin!"},
        {"a coin win of 10000", true, Coins(2000, 5), ""},
        {"a coin win without a low balance", false, Coins(100, 3), ""},
        {"the big win", false, std::make_shared<SlotsView::BigWinReward>(BigNumber(5000)), "Big win!"},
        {"stars", true, std::make_shared<SlotsView::StarsReward>(1), ""},
        {"tickets", true, std::make_shared<SlotsView::TicketsReward>(1), ""},
    };
    for (const Case& c : cases) {
        World.Payments.SetNet(c.LowBalance ? -1000 : 1000);
        // The coins carry over from case to case, so the check is against the amount before this
        // spin.
        const BigNumber before = Coins();
        EndSpin(c.Reward);
        EXPECT_EQ(DialogName(), c.Dialog) << c.Name;
        EXPECT_EQ(Manager->HasReward(), std::string(c.Dialog) != "") << c.Name;
        if (Dialog()) {
            EXPECT_EQ(Coins(), before - BigNumber(100)) << c.Name << ": held, not paid";
            // Closing the dialog pays the win and frees the manager; a reward still held would
            // keep the next case from opening a dialog.
            World.TapAt(*Dialog()->GetGameObject().Find("Close"));
            World.TickSeconds(1.0f);
            EXPECT_EQ(Dialog(), nullptr) << c.Name;
        }
        EXPECT_FALSE(Manager->HasReward()) << c.Name;
    }
}

TEST_F(DoubledWinTest, TheDialogShowsTheWinAndItsTakeButtonPaysItOnce) {
    EndSpin(Coins(100, 3));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetGameObject().Find("Reward")->GetComponent<engine::widgets::Text>()->GetText(),
              "+300");
    World.TapAt(*Dialog()->GetGameObject().Find("Take"));
    // A second tap must not pay again: the coins stay at 2000 - 100 + 300 = 2200.
    World.TapAt(*World.Screen);
    World.TickSeconds(1.0f);
    EXPECT_EQ(Coins(), BigNumber(2000 - 100 + 300));
    EXPECT_EQ(Heard.Outcomes, std::vector<std::string>{"x3"});
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(DoubledWinTest, AWatchedVideoPaysTheDoubledWinOnceAndTheHandlersSeeIt) {
    EndSpin(Coins(100, 3));
    ASSERT_NE(Dialog(), nullptr);
    // Both answers are given to the behaviour directly, without a video. The failed one leaves the
    // win held, so the second can still pay it.
    Dialog()->OnRewardedVideo(false);
    EXPECT_TRUE(Manager->HasReward()) << "a failed video changes nothing";
    Dialog()->OnRewardedVideo(true);
    EXPECT_EQ(Dialog()->GetGameObject().Find("Reward")->GetComponent<engine::widgets::Text>()->GetText(),
              "+600");
    World.TickSeconds(1.0f);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Coins(), BigNumber(2000 - 100 + 600));
    ASSERT_EQ(Heard.Rewards.size(), 1u);
    // The handler receives the doubled reward itself, with the plain win of 300 still reachable
    // inside it.
    const auto* doubled = dynamic_cast<const SlotsView::X2CoinsReward*>(Heard.Rewards.front().get());
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->Value(), BigNumber(600));
    EXPECT_EQ(dynamic_cast<const SlotsView::StandardCoinsReward&>(*doubled->BaseReward()).Value(),
              BigNumber(300));
    // The total counts the 600 paid less the bet of 100.
    EXPECT_EQ(World.Get<SlotsStatisticsState>()->TotalReward, BigNumber(500));
}

TEST_F(DoubledWinTest, TheDialogsVideoButtonPaysTheDoubledWinOnceTheVideoRewards) {
    // One fake serves both interfaces and is bound before the spin ends, since the dialog hides
    // its video button when there is no advertising.
    auto launch = std::make_shared<Ads::Testing::FakeRewardedVideoLaunch>();
    World.Container.Bind<Ads::IRewardedVideoLauncher>().FromInstance(launch);
    World.Container.Bind<Ads::IRewardedVideoLaunchDelegate>().FromInstance(launch);
    EndSpin(Coins(100, 3));
    ASSERT_NE(Dialog(), nullptr);
    engine::GameObject* video = Dialog()->GetGameObject().Find("Video");
    ASSERT_TRUE(video->IsActiveInHierarchy());
    World.TapAt(*video);
    ASSERT_EQ(launch->Requests.size(), 1u);
    EXPECT_EQ(launch->Requests.front().Location, Ads::SlotsVideoLocations::SlotsRewardX2);
    launch->Answer(true);
    World.TickSeconds(1.0f);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Coins(), BigNumber(2000 - 100 + 600));
}

TEST_F(DoubledWinTest, WithoutAdvertisingTheDialogOffersNoVideo) {
    EndSpin(Coins(100, 3));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->GetGameObject().Find("Video")->IsActiveSelf());
}

TEST_F(DoubledWinTest, ClosingTheDialogAnyOtherWayPaysTheWinOnce) {
    EndSpin(Coins(100, 3));
    ASSERT_NE(Dialog(), nullptr);
    // Closes through the manager, past the dialog's own buttons; the win must be paid all the
    // same.
    World.Get<GameView::DialogManager>()->Close();
    World.TickSeconds(1.0f);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Coins(), BigNumber(2000 - 100 + 300));
    EXPECT_EQ(Heard.Rewards.size(), 1u);
}

TEST_F(DoubledWinTest, DuringTheTutorialNoWinOpensADialog) {
    engine::GameObject* screen = World.Screen->CreateChild("Slots");
    class Reels final : public SlotsTutorialController::ISpinComponent {
    public:
        bool IsSpinning() const override { return false; }
    } reels;
    World.Get<SlotsTutorialController>()->Start(reels, *screen);
    // A win of 500 on a low balance would otherwise be offered for doubling; with the tutorial
    // running it goes straight to the coins, 2000 - 100 + 500 = 2400.
    EndSpin(Coins(100, 5));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Coins(), BigNumber(2000 - 100 + 500));
}

TEST_F(DoubledWinTest, OneRewardIsHeldAtATime) {
    EndSpin(Coins(100, 3));
    ASSERT_TRUE(Manager->HasReward());
    EXPECT_FALSE(World.Spins().IsAvailable()) << "no spin while a reward dialog is open";
    EXPECT_FALSE(World.Spins().Start(SlotsWorld::Reels, ProjectConfig::SlotsInstaller::SymbolsCount));
    // A reward that comes all the same is paid at once and leaves the held one alone.
    EndSpin(Coins(100, 5));
    // The second win of 500 went straight to the coins: 2000 - 200 + 500 = 2300. Taking the held
    // 300 brings 2600, with no tick needed.
    EXPECT_EQ(Manager->Reward()->Value(), BigNumber(300));
    EXPECT_EQ(Coins(), BigNumber(2000 - 200 + 500));
    World.TapAt(*Dialog()->GetGameObject().Find("Take"));
    EXPECT_EQ(Coins(), BigNumber(2000 - 200 + 800));
    EXPECT_TRUE(World.Spins().IsAvailable());
}

TEST_F(DoubledWinTest, TheBigWinsDialogShowsThePotWonAndPaysItWhenTaken) {
    World.Clock->SetAvailable(true);
    // A gain each month keeps ordinary wins from opening the doubling dialog, so the first 29
    // spins pass without one and the thirtieth shows the big win.
    World.Payments.SetNet(1000);
    World.Coins->Set(BigNumber(1e6));
    for (int spin = 0; spin < 29; ++spin) {
        World.Spin();
    }
    EXPECT_EQ(Dialog(), nullptr);
    World.Spin();
    World.TickSeconds(0.5f);
    ASSERT_EQ(DialogName(), "Big win!");
    EXPECT_EQ(Dialog()->GetGameObject().Find("Reward")->GetComponent<engine::widgets::Text>()->GetText(),
              "+5029");
    // Read while the dialog is open, after the spin's bet has left, so only the pot may be added.
    const BigNumber before = Coins();
    World.TapAt(*Dialog()->GetGameObject().Find("Take"));
    EXPECT_EQ(Coins(), before + BigNumber(5029));
    EXPECT_EQ(World.Get<BigWin>()->GetWinningValue(), BigNumber::Zero);
}

TEST(RewardModificationConditionsTest, TheLimitsAreStrictAndTheBetsMultiplesFollowTheBet) {
    const FixedLimitRewardModificationCondition fixed(BigNumber::Zero, BigNumber(10000));
    const BetLimitRewardModificationCondition multiples(2.0, 10.0);
    struct Case {
        double Bet;
        double Win;
        bool Fixed;
        bool Multiples;
    };
    // For a bet of 100 the multiples allow 201 to 999 and refuse 200 and 1000. For a bet of 1000
    // they still allow 9999, while a win of 10000 meets both upper limits exactly and is refused.
    const Case cases[] = {{100, 0, false, false},     {100, 200, true, false},  {100, 201, true, true},
                          {100, 999, true, true},     {100, 1000, true, false}, {1000, 9999, true, true},
                          {1000, 10000, false, false}};
    for (const Case& c : cases) {
        const SlotsView::CoinsReward win(BigNumber(c.Win));
        EXPECT_EQ(fixed.IsModificationAvailable(BigNumber(c.Bet), win), c.Fixed) << c.Bet << " " << c.Win;
        EXPECT_EQ(multiples.IsModificationAvailable(BigNumber(c.Bet), win), c.Multiples)
            << c.Bet << " " << c.Win;
    }
}

TEST(DoubledWinWithoutDialogsTest, WithoutADialogLayerEveryWinIsPaidAtOnce) {
    SlotsWorld world(4, true);
    world.Payments.SetNet(-1000);
    world.Coins->Set(BigNumber(2000));
    // The layer goes before the reward comes. With nowhere to show the offer the win must not be
    // held: 2000 - 100 + 300 = 2200.
    world.Client->Detach();
    auto& balance = *world.Get<SlotsView::SpinController::IBalance>();
    balance.Bet(BigNumber(100));
    balance.Reward(true, std::make_shared<SlotsView::StandardCoinsReward>(BigNumber(100), 3));
    EXPECT_FALSE(world.Get<RewardModificationManager>()->HasReward());
    EXPECT_EQ(world.Coins->Value(), BigNumber(2200));
}

}  // namespace
}  // namespace SlotsIntegration

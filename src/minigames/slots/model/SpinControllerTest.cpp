/*
 * Plays whole slot spins in SlotsWorld and checks what each leaves in the coins, the save and the
 * handlers. The first test runs two worlds on one seed side by side, one finishing its spins and
 * one cancelling them, and compares them after each spin. The others use a single world each to
 * pin down the order Start, then Finish or Cancel, and what the stake does on the way. They lean
 * on the world starting with 1e9 coins, which the balance checks subtract the bet from.
 */
#include "minigames/slots/model/SpinController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "minigames/slots/doubling/SlotsRewardModificationBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectConfig::SlotsInstaller;
using ProjectUtils::BigNumber;
using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

// A life on a synchronised clock with the dialogs shown, every bet 100.
std::unique_ptr<SlotsWorld> Life(std::uint64_t seed) {
    auto world = std::make_unique<SlotsWorld>(seed, true);
    world->Payments.SetNet(1000);
    world->Clock->SetAvailable(true);
    return world;
}

// Everything a spin leaves behind that the tape, the pot and the coins agree on.
std::string Trace(SlotsWorld& world) {
    // One save is read for all three sections, so they describe the same moment. The coins, the
    // cash back and the big win are read from the live objects instead.
    const SaveSystem::Json save = world.Save();
    return std::to_string(world.Coins->Value().ToDouble()) + " " + save.at("SlotsTape").dump() + " " +
           save.at("SlotsJackPot").dump() + " " + save.at("SlotsStatistics").dump() + " " +
           std::to_string(world.Get<CashBack>()->Value().ToDouble()) + " " +
           std::to_string(world.Get<BigWin>()->GetWinningValue().ToDouble());
}

// Takes the reward of the open reward dialog with its button, once the dialog has come up.
bool TakeHeldReward(SlotsWorld& world) {
    // The dialog is not there at once: a second passes before it is looked for, and another after
    // the tap before the manager is asked whether the reward is gone. Anything but exactly one
    // dialog counts as a failure.
    world.TickSeconds(1.0f);
    const auto dialogs = world.Screen->GetComponentsInChildren<SlotsRewardModificationBehaviour>();
    if (dialogs.size() != 1) {
        return false;
    }
    world.TapAt(*dialogs.front()->GetGameObject().Find("Take"));
    world.TickSeconds(1.0f);
    return !world.Get<RewardModificationManager>()->HasReward();
}

// Cancel has to settle a spin just as Finish does, with a held reward paid rather than lost. Equal
// seeds make both worlds draw the same line, so a difference in the traces comes from the way the
// spin ended.
TEST(SpinControllerTest, ASpinCancelledByClosingTheScreenEndsAsTheSamePlayedToItsEnd) {
    auto played = Life(21);
    auto cancelled = Life(21);
    RecordingSlotsHandler playedHeard;
    RecordingSlotsHandler cancelledHeard;
    played->Get<SlotsDispatcher>()->AddHandler(&playedHeard);
    cancelled->Get<SlotsDispatcher>()->AddHandler(&cancelledHeard);
    // Forty spins reach past the thirtieth, which the check after the loop needs.
    for (int spin = 1; spin <= 40; ++spin) {
        // Played: the reels stop, and a held reward's dialog is taken.
        played->Spin();
        // The cancelled world holds no reward after its spin, so this one has to take its own
        // before the two are compared.
        if (played->Get<RewardModificationManager>()->HasReward()) {
            ASSERT_TRUE(TakeHeldReward(*played)) << "spin " << spin;
        }
        // Cancelled: the stake and the symbols were taken as the reels started, then the screen went.
        ASSERT_TRUE(cancelled->Spins().Start(SlotsWorld::Reels, SlotsInstaller::SymbolsCount));
        cancelled->Spins().Cancel();
        EXPECT_FALSE(cancelled->Spins().IsRunning());
        EXPECT_FALSE(cancelled->Get<RewardModificationManager>()->HasReward()) << "paid without its dialog";
        // An assertion that ends the test, since state carries over from spin to spin and one
        // difference would show up again in the later ones.
        ASSERT_EQ(Trace(*cancelled), Trace(*played)) << "spin " << spin;
    }
    EXPECT_EQ(cancelledHeard.Outcomes, playedHeard.Outcomes);
    EXPECT_EQ(cancelledHeard.Outcomes[29], "o") << "the thirtieth spin was the big win";
}

// Walks one spin through its states: available, running with bet and line set, then finished with
// the bet back at zero.
TEST(SpinControllerTest, OneSpinAtATimeTheStakeTakenWhenTheReelsStart) {
    SlotsWorld world(3);
    world.Payments.SetNet(1000);
    auto& spins = world.Spins();
    EXPECT_TRUE(spins.IsAvailable());
    EXPECT_FALSE(spins.Finish()) << "no spin runs";
    const auto symbols = spins.Start(SlotsWorld::Reels, SlotsInstaller::SymbolsCount);
    ASSERT_TRUE(symbols);
    EXPECT_EQ(symbols->size(), 3u);
    EXPECT_EQ(spins.Symbols(), symbols);
    EXPECT_EQ(spins.ActiveBet(), BigNumber(100));
    // The stake is gone as soon as Start returns, before the outcome is settled: 1e9 less the bet
    // of 100.
    EXPECT_EQ(world.Coins->Value(), BigNumber(1e9 - 100));
    EXPECT_FALSE(spins.IsAvailable());
    EXPECT_FALSE(spins.Start(SlotsWorld::Reels, SlotsInstaller::SymbolsCount)) << "a second spin waits";
    // Holds for a winning and a losing line alike, so the test does not depend on what the seed
    // draws.
    EXPECT_EQ(spins.GetReward() != nullptr, spins.IsWinning());
    spins.Finish();
    EXPECT_FALSE(spins.IsRunning());
    EXPECT_EQ(spins.ActiveBet(), BigNumber::Zero);
}

// A net of 12345 makes the smallest bet 1234, a tenth rounded down, which is more than the 1000
// coins set here. The refused Start must leave those coins untouched.
TEST(SpinControllerTest, NoSpinStartsOnABetTheCoinsDoNotCover) {
    SlotsWorld world(3);
    world.Payments.SetNet(12345);
    world.Coins->Set(BigNumber(1000));
    EXPECT_FALSE(world.Spins().IsAvailable()) << "the smallest bet is 1234";
    EXPECT_FALSE(world.Spins().Start(SlotsWorld::Reels, SlotsInstaller::SymbolsCount));
    EXPECT_EQ(world.Coins->Value(), BigNumber(1000));
}

TEST(SpinControllerTest, ACancelledLosingSpinKeepsItsStakeAndCountsAsALoss) {
    SlotsWorld world(3);
    world.Payments.SetNet(1000);
    RecordingSlotsHandler heard;
    world.Get<SlotsDispatcher>()->AddHandler(&heard);
    // Forces the next spin to lose, so the figures below do not hang on the seed.
    world.Get<GuaranteeWinningSteps>()->SetSteps({false});
    ASSERT_TRUE(world.Spins().Start(SlotsWorld::Reels, SlotsInstaller::SymbolsCount));
    world.Spins().Cancel();
    EXPECT_EQ(heard.Winning, std::vector<bool>{false});
    EXPECT_EQ(world.Coins->Value(), BigNumber(1e9 - 100));
    EXPECT_EQ(world.Get<SlotsStatisticsState>()->TotalLoss, BigNumber(100));
    // A tenth of the lost 100 goes into the cash back.
    EXPECT_EQ(world.Get<CashBack>()->Value(), BigNumber(10));
}

}  // namespace
}  // namespace SlotsIntegration

/*
 * Plays whole lives of spins against the jackpot and big-win rules and checks countdowns, pot,
 * rewards and save record. Spins go through the test world, whose dispatcher reports outcomes and
 * rewards to a recording handler, and the tests compare these with the state of the shared pot and
 * countdown objects. Time stands still unless a test advances the clock, so a cooldown once
 * started lasts through any number of spins. The outcome "o" marks a big win and "j" the star
 * jackpot.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/items/IItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "core/loop/Calendar.h"
#include "frame/save/SaveChecks.h"
#include "minigames/slots/guarantee/GuaranteeWinningManager.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/jackpot/BigWinCooldown.h"
#include "minigames/slots/jackpot/BigWinGameComponent.h"
#include "minigames/slots/jackpot/BigWinItemsProcessor.h"
#include "minigames/slots/jackpot/GuaranteeBigWin.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

// A life on a synchronised server clock that moves only when the test moves it; every bet is 100.
class JackPotTest : public testing::Test {
protected:
    JackPotTest() {
        World.Payments.SetNet(1000);
        // The big win's countdown stands still without a synchronised clock, so the tests that
        // count towards it need this.
        World.Clock->SetAvailable(true);
        World.Get<SlotsDispatcher>()->AddHandler(&Heard);
    }

    // Spins until the outcome comes; the number of spins it took, or 0 when it did not come.
    int SpinUntil(const std::string& outcome, int limit) {
        // Callers pass the expected count as the limit too: an early outcome returns a smaller
        // number and a late one returns 0, so the comparison pins the exact spin.
        for (int spin = 1; spin <= limit; ++spin) {
            World.Spin();
            if (Heard.Outcomes.back() == outcome) {
                return spin;
            }
        }
        return 0;
    }
    void Spins(int count) {
        for (int i = 0; i < count; ++i) {
            World.Spin();
        }
    }

    // World has to stay the first field: the initialisers of the three pointers below call
    // World.Get, and fields are built in the order they are declared.
    SlotsWorld World{5};
    RecordingSlotsHandler Heard;
    std::shared_ptr<BigWin> Pot = World.Get<BigWin>();
    std::shared_ptr<GuaranteeBigWin> BigWinSteps = World.Get<GuaranteeBigWin>();
    std::shared_ptr<GuaranteeJackPot> JackPot = World.Get<GuaranteeJackPot>();
};

TEST_F(JackPotTest, TheThirtiethSpinOfALifePaysThePotAndTheNextCountsAtOnce) {
    // The first countdown is 30 long and is due when it reads 1, which takes 29 spins.
    Spins(29);
    EXPECT_EQ(std::count(Heard.Outcomes.begin(), Heard.Outcomes.end(), "o"), 0);
    EXPECT_EQ(BigWinSteps->StepsToGuaranteeWinning(), 1u);
    // The pot holds its start and 1 % of every bet so far, the 30th included only after its win.
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(5000 + 29));
    // The generator moves 5029 to the winning value while it makes the line, before this spin's
    // bet arrives. The reward is therefore 5029 and not 5030.
    World.Spin();
    ASSERT_EQ(Heard.Outcomes.back(), "o");
    EXPECT_EQ(dynamic_cast<const SlotsView::CoinsReward&>(*Heard.Rewards.back()).Value(), BigNumber(5029));
    EXPECT_EQ(BigWinSteps->WinningCount(), 1u);
    // The winning spin's own bet feeds the restarted pot.
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(100000 + 1));
    EXPECT_EQ(Pot->GetWinningValue(), BigNumber::Zero) << "cleared once paid";
    EXPECT_EQ(BigWinSteps->StepsToGuaranteeWinning(), 20000u);
    // ReportJackPot is skipped while the winning count is 0, so this spin, made at the same clock
    // time, already lowers the second countdown from 20000 to 19999.
    World.Spin();
    EXPECT_EQ(BigWinSteps->StepsToGuaranteeWinning(), 19999u) << "no cooldown after the first big win";
}

TEST_F(JackPotTest, TheEightThousandthSpinGivesAStar) {
    // The period is 8000, so 7999 spins leave the countdown at 1. The big win on spin 30 does not
    // hold it back, since the star countdown also moves on spins that others take.
    Spins(7999);
    EXPECT_EQ(World.Stars->Count, 0u);
    World.Spin();
    EXPECT_EQ(Heard.Outcomes.back(), "j");
    EXPECT_EQ(World.Stars->Count, 1u);
    EXPECT_EQ(World.Stars->Actions, (std::vector<std::string>{"Slots"}));
    // From 1 the countdown goes straight back to the full period, without passing through 0.
    EXPECT_EQ(JackPot->StepsToGuaranteeWinning(), 8000u);
}

TEST_F(JackPotTest, ADueJackPotWaitsForTheGuaranteedWinsAndComesOnTheNextSpinNoneTakes) {
    Spins(7999);
    // The steps are used from the front: a win for the spin on which the jackpot falls due, then a
    // loss, then another win.
    World.Get<GuaranteeWinningSteps>()->SetSteps({true, false, true});
    World.Spin();
    EXPECT_NE(Heard.Outcomes.back(), "j") << "a guaranteed win outranks the jackpot";
    // JackPotGenerator::NextStep returns early when it is due but did not make the line. Without
    // that return the countdown would wrap to 8000 and the star would be lost.
    EXPECT_EQ(JackPot->StepsToGuaranteeWinning(), 1u) << "the due jackpot waits";
    World.Spin();
    EXPECT_EQ(Heard.Outcomes.back(), "j") << "a due jackpot outranks a guaranteed loss";
    EXPECT_EQ(World.Get<GuaranteeWinningSteps>()->GetSteps(), std::vector<bool>{true})
        << "the loss is used up";
    EXPECT_EQ(World.Stars->Count, 1u);
    // The remaining true step makes this spin a win, while the jackpot is back at its full period
    // and adds no second star.
    World.Spin();
    EXPECT_NE(Heard.Outcomes.back(), "x0");
    EXPECT_EQ(World.Stars->Count, 1u);
}

TEST_F(JackPotTest, FourBigWinsEachAfterItsCountedSpinsOutsideTheCooldownThenNoMore) {
    ASSERT_EQ(SpinUntil("o", 30), 30);
    // No clock change is needed before these spins because the first big win starts no cooldown;
    // the second one does.
    ASSERT_EQ(SpinUntil("o", 20000), 20000);
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(1000000 + 1));

    // During the day after the second big win no spin counts.
    const std::uint32_t steps = BigWinSteps->StepsToGuaranteeWinning();
    EXPECT_EQ(steps, 10000u);
    // At 23 hours the cooldown still runs, so 500 spins leave the countdown at 10000. One more
    // hour makes exactly 24, and at that moment spins count again.
    World.Clock->Advance(std::chrono::hours(23));
    Spins(500);
    EXPECT_EQ(BigWinSteps->StepsToGuaranteeWinning(), steps);
    World.Clock->Advance(std::chrono::hours(1));
    ASSERT_EQ(SpinUntil("o", 10000), 10000);
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(100000000 + 1));

    // The third win started a cooldown of its own, so the day has to pass before the last
    // countdown can move.
    World.Clock->Advance(std::chrono::hours(24));
    ASSERT_EQ(SpinUntil("o", 1000000), 1000000);
    EXPECT_EQ(BigWinSteps->WinningCount(), 4u);
    // Four wins use up the step list, and ResetSteps then gives 0, which is never due.
    EXPECT_EQ(BigWinSteps->StepsToGuaranteeWinning(), 0u);
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(100000000 + 1)) << "the fourth restarts the pot as the third";

    // Two days rule out the cooldown as the reason why no further win comes.
    World.Clock->Advance(std::chrono::hours(48));
    EXPECT_EQ(SpinUntil("o", 30000), 0) << "no big win after the fourth";
}

TEST_F(JackPotTest, WithoutTheServerClockTheBigWinNeitherCountsNorComes) {
    World.Clock->SetAvailable(false);
    // With a synchronised clock, 40 spins would include the big win on the 30th; here its
    // countdown keeps its starting value.
    Spins(40);
    EXPECT_EQ(BigWinSteps->StepsToGuaranteeWinning(), 30u);
    EXPECT_EQ(std::count(Heard.Outcomes.begin(), Heard.Outcomes.end(), "o"), 0);
    EXPECT_EQ(JackPot->StepsToGuaranteeWinning(), 8000u - 40u) << "the star jackpot needs no clock";
}

TEST_F(JackPotTest, BetsGrowThePotByOnePercentRoundedHalvesToEven) {
    struct Case {
        double Bet;
        double Growth;
    };
    // One percent of 150 is 1.5 and goes up to 2, while 250 gives 2.5 and goes down to 2. In the
    // same way 50 gives 0.5 and adds nothing, and 350 gives 3.5 and adds 4.
    const Case cases[] = {{149, 1}, {150, 2}, {250, 2}, {50, 0}, {350, 4}, {1234, 12}};
    for (const Case& c : cases) {
        // The pot carries over from case to case, so growth is measured from its value just before
        // the bet.
        const BigNumber before = Pot->GetCurrentValue();
        World.Get<SlotsDispatcher>()->OnBet(BigNumber(c.Bet));
        EXPECT_EQ(Pot->GetCurrentValue() - before, BigNumber(c.Growth)) << c.Bet;
    }
}

TEST_F(JackPotTest, TheFirstDayOfAMonthFeedsThePotWithTheMonthsExpenses) {
    // A net of -7000 stands for expenses of 7000, of which the pot takes one percent: 5000 + 70 =
    // 5070.
    World.Payments.SetNet(-7000);
    BigWinGameComponent component(Pot, World.Payments.List);
    GameCore::Calendar calendar;
    calendar.Set(std::chrono::year{2026} / 3 / 30, std::chrono::year{2026} / 3 / 30);
    component.NextDay(calendar);
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(5000)) << "not on another day";
    // Two steps lead from 30 March over the 31st to 1 April.
    calendar.NextDay();
    calendar.NextDay();
    ASSERT_TRUE(calendar.IsBeginningOfMonth());
    component.NextDay(calendar);
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(5070));
}

// An item with a price of the test's choosing; it derives from IOneTimePaidItem because the
// processor finds the payment by a cast to that type.
class Transport final : public GameCore::IOneTimePaidItem {
public:
    explicit Transport(double price) : m_Price(price) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    ProjectUtils::BigNumber OneTimePayment() const override { return ProjectUtils::BigNumber(m_Price); }
    ProjectUtils::BigNumber RefoundPayment() const override { return ProjectUtils::BigNumber::Zero; }

private:
    std::string m_Name = "Transport3";
    std::string m_Category = "Transport";
    double m_Price;
};

TEST_F(JackPotTest, TransportBoughtForCoinsFeedsThePotDroppingOrRestoringItDoesNot) {
    BigWinItemsProcessor processor(Pot, "Transport");
    const auto bought = std::make_shared<Transport>(25000);
    processor.Activate(bought);
    // One percent of 25000 is 250, added to the starting 5000.
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(5250));
    processor.Deactivate(bought);
    processor.Restore(bought);
    // A price of 0 fails the processor's check for a payment above zero.
    processor.Activate(std::make_shared<Transport>(0));
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(5250));
}

TEST_F(JackPotTest, TheRecordKeepsCountdownsCooldownAndPotAndANewLifeResetsThem) {
    ASSERT_EQ(SpinUntil("o", 30), 30);
    ASSERT_EQ(SpinUntil("o", 20000), 20000);
    // These five spins fall inside the second win's cooldown: they move the star countdown and
    // feed the pot but leave the big-win countdown at 10000.
    Spins(5);
    const SaveSystem::Json save = World.Save();
    const SaveSystem::Json& record = save.at("SlotsJackPot");
    // 20035 spins are two full periods and 4035 more, which leaves 8000 - 4035 = 3965.
    EXPECT_EQ(record.at("StepsToGuaranteeJackPot"), 8000 - (30 + 20000 + 5) % 8000);
    EXPECT_EQ(record.at("StepsToGuaranteeBigWin"), 10000);
    EXPECT_EQ(record.at("LastBigWinTimeStamp"), World.Clock->GetCurrentTimeStamp());
    EXPECT_EQ(record.at("BigWinsCount"), 2);
    // The pot restarted at 1000000 and took 1 from the winning spin's bet and 1 from each of the
    // five after it.
    EXPECT_EQ(record.at("BigWinValue"), (SaveSystem::Json{{"Value", 1000000.0 + 6}}));

    SlotsWorld loaded(3);
    loaded.Clock->SetAvailable(true);
    // The second world gets the same time, so the loaded stamp lies within its day of cooldown.
    loaded.Clock->SetUnixSeconds(World.Clock->GetCurrentTimeStamp());
    loaded.Load(save);
    EXPECT_EQ(loaded.Save(), save);
    EXPECT_FALSE(loaded.Get<BigWinCooldown>()->IsJackPotAvailable()) << "the cooldown goes on";

    World.Restart();
    const SaveSystem::Json fresh = World.Save().at("SlotsJackPot");
    // Comparing the dumped text pins the order of the fields and the form of the numbers as well
    // as their values.
    EXPECT_EQ(fresh.dump(),
              R"({"StepsToGuaranteeJackPot":8000,"StepsToGuaranteeBigWin":30,)"
              R"("LastBigWinTimeStamp":-62135596800,"BigWinsCount":0,"BigWinValue":{"Value":5000.0}})");
}

// A stamp past the clock is held within it, and a pot that no bet could have grown starts afresh.
TEST_F(JackPotTest, ARecordBeyondTheGamesRulesLoadsHeldToThem) {
    // 700 is kept although it is below the starting pot, since loading asks just for a finite
    // value of at least 0.
    const struct {
        SaveSystem::Json Stamp;
        double Pot;
        std::int64_t HeldStamp;
        double HeldPot;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::max(), 700.0, SaveSystem::LatestTimeStamp, 700.0},
        {World.Clock->GetCurrentTimeStamp(), -5.0, World.Clock->GetCurrentTimeStamp(), 5000.0},
        {World.Clock->GetCurrentTimeStamp(), std::numeric_limits<double>::infinity(),
         World.Clock->GetCurrentTimeStamp(), 5000.0},
        {World.Clock->GetCurrentTimeStamp(), -std::numeric_limits<double>::infinity(),
         World.Clock->GetCurrentTimeStamp(), 5000.0},
    };
    // The world is reused, so the second case begins with 700 in the pot. Reading 5000 afterwards
    // shows that the bad value caused a restart and was not merely ignored.
    for (const auto& c : cases) {
        World.Load(
            {{"SlotsJackPot", {{"LastBigWinTimeStamp", c.Stamp}, {"BigWinValue", {{"Value", c.Pot}}}}}});
        const SaveSystem::Json record = World.Save().at("SlotsJackPot");
        EXPECT_EQ(record.at("LastBigWinTimeStamp"), c.HeldStamp) << c.Stamp.dump();
        EXPECT_EQ(record.at("BigWinValue").at("Value"), c.HeldPot) << c.Pot;
        EXPECT_FALSE(World.Get<BigWinCooldown>()->IsJackPotAvailable());
    }
}

TEST_F(JackPotTest, ALifeThatHadItsFourBigWinsNeverHasAnother) {
    SaveSystem::Json save = SaveSystem::Json::object();
    save["SlotsJackPot"] = {{"StepsToGuaranteeJackPot", 100},
                            {"StepsToGuaranteeBigWin", 0},
                            {"LastBigWinTimeStamp", 0},
                            {"BigWinsCount", 4},
                            {"BigWinValue", {{"Value", 100000000.0}}}};
    World.Load(save);
    // With the cooldown out of the way, the countdown of 0 is what keeps the big win from coming
    // in the spins below.
    EXPECT_TRUE(World.Get<BigWinCooldown>()->IsJackPotAvailable()) << "a time stamp of 0 is no cooldown";
    EXPECT_EQ(SpinUntil("o", 20000), 0);
}

TEST_F(JackPotTest, TheCooldownLeftIsReadFromTheClock) {
    const auto cooldown = World.Get<BigWinCooldown>();
    // A new life's last win is the earliest time, so nothing of the cooldown is left.
    EXPECT_EQ(cooldown->GetRemainTime(), platform::TimeSpan::zero());
    cooldown->ReportJackPot();
    World.Clock->Advance(std::chrono::hours(10));
    EXPECT_EQ(cooldown->GetRemainTime(),
              std::chrono::duration_cast<platform::TimeSpan>(std::chrono::hours(14)));
    EXPECT_FALSE(cooldown->IsJackPotAvailable());
    World.Clock->Advance(std::chrono::hours(14));
    // 10 + 14 hours reach the full day, and its end already counts as available.
    EXPECT_TRUE(cooldown->IsJackPotAvailable());
}

}  // namespace
}  // namespace SlotsIntegration

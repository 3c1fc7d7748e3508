/*
 * Tests the bet limits and the bet that runs over them. The first tests resolve the limits from a
 * slots world, set the job income and the coins, and compare the results, including two bases
 * built by hand. The fixture tests then drive the world's bet through steps, maximizing, loading
 * and restarting while income and coins change underneath it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "minigames/slots/bet/BalanceBetLimits.h"
#include "minigames/slots/bet/FullIncomeBetLimits.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using Testing::SlotsWorld;

struct LimitsCase {
    const char* Name;
    double JobIncome;
    double Coins;
    double Min;
    double Start;
    double Step;
    double Max;
};

// The income sets every limit and the coins cut only the start and the maximum. A tenth of 12345
// is 1234.5, which rounds to the even 1234. With 1000 coins the balance is below that minimum, so
// the maximum is raised to 1234 instead of cut to 1000.
TEST(BetLimitsTest, TenthsOfTheMonthsJobIncomeCutToTheCoins) {
    const LimitsCase cases[] = {
        {"plenty of coins", 12345, 100000, 1234, 1234, 1234, 12345},
        {"coins below the income", 12345, 5000, 1234, 1234, 1234, 5000},
        {"coins below the start", 12345, 1000, 1234, 1234, 1234, 1234},
        {"coins just above the minimum", 12345, 1235, 1234, 1234, 1234, 1235},
        {"no job", 0, 100000, 1, 1, 1, 1},
        {"a tenth below one", 4, 100, 1, 1, 1, 4},
        {"halves to even", 25, 100, 2, 2, 2, 25},
    };
    for (const LimitsCase& c : cases) {
        SlotsWorld world(1);
        world.Payments.SetNet(c.JobIncome);
        world.Coins->Set(BigNumber(c.Coins));
        const auto limits = world.Get<SlotsView::Bet::ILimits>();
        EXPECT_EQ(limits->MinValue(), BigNumber(c.Min)) << c.Name;
        EXPECT_EQ(limits->StartValue(), BigNumber(c.Start)) << c.Name;
        EXPECT_EQ(limits->Step(), BigNumber(c.Step)) << c.Name;
        EXPECT_EQ(limits->MaxValue(), BigNumber(c.Max)) << c.Name;
    }
}

// The limits are resolved once, before the changes, so this fails if they keep a value instead of
// reading income and coins on each call.
TEST(BetLimitsTest, TheLimitsFollowTheIncomeAndTheCoinsLive) {
    SlotsWorld world(1);
    world.Payments.SetNet(12345);
    world.Coins->Set(BigNumber(100000));
    const auto limits = world.Get<SlotsView::Bet::ILimits>();
    world.Payments.SetNet(20000);
    EXPECT_EQ(limits->MaxValue(), BigNumber(20000));
    world.Coins->Set(BigNumber(3000));
    EXPECT_EQ(limits->MaxValue(), BigNumber(3000));
}

// 8765 coins at 0.1 are 876.5, rounded to the even 876. The income of 1000 times 2 makes a basis
// of 2000, and a quarter of it is the step.
TEST(BetLimitsTest, TheOtherBasesTheCompositionDoesNotUse) {
    SlotsWorld world(1);
    world.Coins->Set(BigNumber(8765));
    BalanceBetLimits balance(world.Coins, 0.1);
    EXPECT_EQ(balance.MaxValue(), BigNumber(8765));
    EXPECT_EQ(balance.MinValue(), BigNumber(876));
    world.Payments.SetNet(1000);
    FullIncomeBetLimits income(world.Payments.List, 2.0, 0.25);
    EXPECT_EQ(income.MaxValue(), BigNumber(2000));
    EXPECT_EQ(income.Step(), BigNumber(500));
}

// The bet of the screen over limits with a step of 100.
class BetTest : public testing::Test {
protected:
    BetTest() {
        World.Payments.SetNet(1000);
        World.Coins->Set(BigNumber(100000));
    }
    SlotsWorld World{1};
    // Initialized from World, so it must stay declared after it. The reference holds no ownership;
    // the world has to keep the bet alive.
    SlotsView::Bet& TheBet = *World.Get<SlotsView::Bet>();
};

// The income of 2500 is only there to get a bet of 250, which is no multiple of the later step of
// 100. One step up is 350, or 3.5 steps, and goes to 4; one step down is 150, or 1.5 steps, and
// goes to 2.
TEST_F(BetTest, SteppingSnapsToAMultipleOfTheStepHalvesToEven) {
    World.Payments.SetNet(2500);
    TheBet.ResetBet();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(250));
    World.Payments.SetNet(1000);
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(250)) << "still within the limits";
    TheBet.IncreaseBet();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(400)) << "100 x Round(3.5)";
    World.Payments.SetNet(2500);
    TheBet.ResetBet();
    World.Payments.SetNet(1000);
    TheBet.DecreaseBet();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(200)) << "100 x Round(1.5)";
    TheBet.DecreaseBet();
    TheBet.DecreaseBet();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(100)) << "not below the minimum";
}

// The cut applies to the value shown, not to the one chosen: 640 coins show 640, and 1000 returns
// with the coins.
TEST_F(BetTest, TheBetShownNeverExceedsTheLargestTheCoinsAllow) {
    TheBet.MaximizeBet();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(1000));
    EXPECT_TRUE(TheBet.IsMaximized());
    TheBet.IncreaseBet();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(1000));
    World.Coins->Set(BigNumber(640));
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(640));
    EXPECT_TRUE(TheBet.IsMaximized());
    World.Coins->Set(BigNumber(100000));
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(1000)) << "the chosen bet is kept";
}

// The bet is maximized before each event, so that the 100 seen afterwards, a tenth of the income,
// can only come from a reset.
TEST_F(BetTest, EveryLoadAndEveryNewLifeStartsFromTheStartBet) {
    TheBet.MaximizeBet();
    World.Load(SaveSystem::Json::object());
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(100));
    TheBet.MaximizeBet();
    World.Restart();
    EXPECT_EQ(TheBet.CurrentValue(), BigNumber(100));
}

}  // namespace
}  // namespace SlotsIntegration

/*
 * Runs spins through the real dispatcher and checks what the bound handlers make of them: the
 * life's totals, their saved form and colour, and the reported events. The cohort bounds are
 * checked directly. The tutorial tests attach a fake spin component to a screen object and play
 * the scripted queue through whole spins. Worlds are built per test, so totals and queues start
 * fresh in each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/statistics/CohortsSelector.h"
#include "minigames/slots/statistics/SlotsStatisticsColorBehaviour.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "minigames/slots/statistics/SlotsTutorialController.h"
#include "minigames/slots/statistics/SlotsWinningReporter.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using SlotsView::RewardPtr;
using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

// The reward is worth the bet times the multiplier: Coins(100, 3) is 300.
RewardPtr Coins(double bet, std::uint32_t multiplier) {
    return std::make_shared<SlotsView::StandardCoinsReward>(BigNumber(bet), multiplier);
}

class StatisticsTest : public testing::Test {
protected:
    // The bet must go first, because the statistics handler subtracts the last bet it heard when
    // the win arrives. A null reward stands for a loss.
    void Spin(double bet, const RewardPtr& reward) {
        Dispatcher->OnBet(BigNumber(bet));
        Dispatcher->OnReward(reward != nullptr, reward);
    }

    // Declared first, since the two members below are resolved from it as they are initialised.
    SlotsWorld World{1};
    std::shared_ptr<SlotsDispatcher> Dispatcher = World.Get<SlotsDispatcher>();
    std::shared_ptr<SlotsStatisticsState> Totals = World.Get<SlotsStatisticsState>();
};

TEST_F(StatisticsTest, LossesCountTheirBetsAndCoinWinsWhatTheyGainedAboveTheirs) {
    struct Case {
        const char* Name;
        double Bet;
        RewardPtr Reward;
        double Gain;
        double Loss;
    };
    // The expected numbers are running sums, as all cases share one world, so their order matters.
    // The big win takes the gain from 200 to 200 + 5000 - 10000 = -4800, and the doubled win of
    // 600 on a bet of 100 brings it to -4300. Each win puts its bet in and takes it out again, so
    // the loss stays at 100.
    const Case cases[] = {
        {"a loss", 100, nullptr, 0, 100},
        {"a win of 300", 100, Coins(100, 3), 200, 100},
        {"stars take their bet back out", 100, std::make_shared<SlotsView::StarsReward>(1), 200, 100},
        {"a big win below its bet", 10000, std::make_shared<SlotsView::BigWinReward>(BigNumber(5000)), -4800,
         100},
        {"a doubled win", 100,
         std::make_shared<SlotsView::X2CoinsReward>(
             std::make_shared<SlotsView::StandardCoinsReward>(BigNumber(100), 3)),
         -4300, 100},
    };
    for (const Case& c : cases) {
        Spin(c.Bet, c.Reward);
        EXPECT_EQ(Totals->TotalReward, BigNumber(c.Gain)) << c.Name;
        EXPECT_EQ(Totals->TotalLoss, BigNumber(c.Loss)) << c.Name;
    }
}

TEST_F(StatisticsTest, TheTotalsAreKeptUnderSlotsStatisticsAndANewLifeZeroesThem) {
    Spin(100, nullptr);
    // 500 won on a bet of 100 gains 400, and the loss of the first spin stays.
    Spin(100, Coins(100, 5));
    const SaveSystem::Json save = World.Save();
    EXPECT_EQ(save.at("SlotsStatistics").dump(),
              R"({"TotalReward":{"Value":400.0},"TotalLoss":{"Value":100.0}})");
    // A second world shares no state with the first, so its total can only come from the save.
    SlotsWorld loaded(2);
    loaded.Load(save);
    EXPECT_EQ(loaded.Get<SlotsStatisticsState>()->TotalReward, BigNumber(400));
    World.Restart();
    // Restart assigns zeros into the existing state, so the pointer taken at the start of the test
    // still sees them.
    EXPECT_EQ(Totals->TotalReward, BigNumber::Zero);
    EXPECT_EQ(Totals->TotalLoss, BigNumber::Zero);
}

TEST_F(StatisticsTest, TheColourOfTheTotalsFollowsTheGain) {
    // The behaviour gets its target while the template is built, so it is there before the first
    // update.
    World.Engine->GetTemplates().Register("Totals", [](engine::GameObject& root) {
        root.AddComponent<SlotsStatisticsColorBehaviour>()->Target =
            root.AddComponent<engine::widgets::Image>();
    });
    auto* colour = World.Container.Resolve<ProjectUtils::IGameObjectFactory>()
                       ->Create("Totals", World.Screen)
                       ->GetComponent<SlotsStatisticsColorBehaviour>();
    World.Tick();
    EXPECT_EQ(colour->Target->GetColour(), colour->NeutralColor);
    Spin(10000, std::make_shared<SlotsView::BigWinReward>(BigNumber(5000)));
    // The new total is not picked up by itself, so the test asks for the update.
    colour->UpdateView(true);
    EXPECT_EQ(colour->Target->GetColour(), colour->NegativeColor);
    // The total goes from -5000 to -5000 + 50000 - 1000 = 44000, which crosses zero.
    Spin(1000, Coins(1000, 50));
    colour->UpdateView(true);
    EXPECT_EQ(colour->Target->GetColour(), colour->PositiveColor);
}

TEST_F(StatisticsTest, NotableWinsAreReportedWithTheirCohortAndKind) {
    using Params = Statistics::IReporter::Parameters;
    struct Case {
        const char* Name;
        RewardPtr Reward;
        bool Reported;
        Params Values;
    };
    // The values sit around the levels: 33333 x 3 = 99999 falls just short of 100K, and 150 x 50 =
    // 7500 is reported for its kind alone. The doubled 150000 is 300000 and stays in 100K_500K,
    // while 120 million passes the last level.
    const Case cases[] = {
        {"a small coin win", Coins(33333, 3), false, {}},
        {"fifty times the bet", Coins(150, 50), true, {{"Win", std::string("x50")}}},
        {"a large coin win", Coins(50000, 3), true, {{"Cohorts", std::string("100K_500K")}}},
        {"stars", std::make_shared<SlotsView::StarsReward>(1), true, {{"Win", std::string("hard")}}},
        {"tickets", std::make_shared<SlotsView::TicketsReward>(1), true, {{"Win", std::string("ticket")}}},
        {"a big win",
         std::make_shared<SlotsView::BigWinReward>(BigNumber(200000)),
         true,
         {{"Cohorts", std::string("100K_500K")}, {"Win", std::string("jackpot")}}},
        {"a doubled fifty-fold win",
         std::make_shared<SlotsView::X2CoinsReward>(
             std::make_shared<SlotsView::StandardCoinsReward>(BigNumber(3000), 50)),
         true,
         {{"Cohorts", std::string("100K_500K")}, {"Win", std::string("x50")}}},
        {"above the last level", Coins(40000000, 3), true, {{"Cohorts", std::string("100M_INF")}}},
    };
    for (const Case& c : cases) {
        // The reporter gathers events across spins, so it is emptied for the count below to be
        // this case's own.
        World.Reporter->Events.clear();
        // The bet of 1 plays no part: cohort and kind come from the reward alone.
        Spin(1, c.Reward);
        if (!c.Reported) {
            EXPECT_TRUE(World.Reporter->Events.empty()) << c.Name;
            continue;
        }
        ASSERT_EQ(World.Reporter->Events.size(), 1u) << c.Name;
        EXPECT_EQ(World.Reporter->Events.front().Name, "slot_coin_win") << c.Name;
        EXPECT_EQ(World.Reporter->Events.front().Values, c.Values) << c.Name;
    }
    World.Reporter->Events.clear();
    Spin(1, nullptr);
    EXPECT_TRUE(World.Reporter->Events.empty()) << "a loss";
}

TEST_F(StatisticsTest, TheCohortsJoinTheLevelsAroundTheWin) {
    const auto cohorts = World.Get<CohortsSelector>();
    struct Case {
        double Value;
        const char* Cohort;
    };
    // Each level is tried as the lower end of its class, with 99999 and 499999 just under a
    // boundary.
    const Case cases[] = {
        {99999, ""},         {100000, "100K_500K"},  {499999, "100K_500K"},  {500000, "500K_2M"},
        {2000000, "2M_10M"}, {10000000, "10M_100M"}, {100000000, "100M_INF"}};
    for (const Case& c : cases) {
        EXPECT_EQ(cohorts->GetCohort(BigNumber(c.Value)).value_or(""), c.Cohort) << c.Value;
    }
    // Stars are not coins, so they have no cohort whatever their number.
    EXPECT_FALSE(cohorts->GetCohort(std::make_shared<SlotsView::StarsReward>(3)));
}

// A spin component whose answer the test sets by hand, so no real reels are needed.
class Reels final : public SlotsTutorialController::ISpinComponent {
public:
    bool IsSpinning() const override { return Spinning; }
    bool Spinning = false;
};

TEST(SlotsTutorialTest, TheTutorialsThreeSpinsAreAWinAndTwoLosses) {
    SlotsWorld world(6);
    world.Payments.SetNet(1000);
    RecordingSlotsHandler heard;
    world.Get<SlotsDispatcher>()->AddHandler(&heard);
    const auto tutorial = world.Get<SlotsTutorialController>();
    // Six queued wins come first, to show that the tutorial replaces the queue; had its spins been
    // added behind them, all three would be noted as wins.
    world.Get<GuaranteeWinningSteps>()->SetSteps({true, true, true, true, true, true});
    Reels reels;
    engine::GameObject* screen = world.Screen->CreateChild("SlotsLayer");
    // Attaching makes the tutorial the forced generator for the spins below.
    tutorial->Start(reels, *screen);
    EXPECT_TRUE(tutorial->IsActive());
    tutorial->ActivateGuaranteeWin();
    EXPECT_EQ(tutorial->GetSpinsCount(), 3u);
    std::vector<bool> noted;
    for (std::size_t spin = 0; spin < tutorial->GetSpinsCount(); ++spin) {
        // Noted before the spin, because the spin uses up the front of the queue.
        noted.push_back(tutorial->IsNextStepWinning());
        world.Spin();
    }
    EXPECT_EQ(noted, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(heard.Outcomes, (std::vector<std::string>{"x5", "x0", "x0"})) << "BBB or WWB pay five times";
    reels.Spinning = true;
    EXPECT_TRUE(tutorial->IsSpinning());
    screen->Destroy();
    world.Tick();
    // The fake reels still exist and still say they are spinning, so both answers below depend on
    // the destroyed screen object alone.
    EXPECT_FALSE(tutorial->IsActive()) << "a screen gone counts as none";
    EXPECT_FALSE(tutorial->IsSpinning());
    tutorial->Finish();
    world.Spin();
    // The three spins used up the queue, and one more spin with nothing queued leaves it at zero.
    EXPECT_EQ(world.Get<GuaranteeWinningSteps>()->Count(), 0u);
}

TEST(SlotsTutorialTest, TheTutorialsSpinsCountForTheJackPot) {
    SlotsWorld world(6);
    Reels reels;
    engine::GameObject* screen = world.Screen->CreateChild("SlotsLayer");
    world.Get<SlotsTutorialController>()->Start(reels, *screen);
    world.Get<SlotsTutorialController>()->ActivateGuaranteeWin();
    for (int i = 0; i < 3; ++i) {
        world.Spin();
    }
    // Each spin takes one step off, the scripted win included: 8000 - 3 = 7997.
    EXPECT_EQ(world.Get<GuaranteeJackPot>()->StepsToGuaranteeWinning(), 8000u - 3u);
}

}  // namespace
}  // namespace SlotsIntegration

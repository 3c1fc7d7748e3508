/*
 * Tests the slots panel against real countdowns, cooldown and tape, with fakes only for
 * randomness, symbols, time and the outer generator. Each test first calls Tape, which builds the
 * tape and the generator and hands them to the panel through Init. The countdowns are shared
 * between the panel and the counting generator, so a skipped spin shows up in the objects the
 * panel reads. The tests then compare the panel's text or the state left behind.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "devtools/panels/SlotsPanels.h"
#include "minigames/slots/model/SpinSymbols.h"
#include "util/time/testing/FakeServerTime.h"

namespace Development {
namespace {

using SlotsIntegration::PredefinedCombination;
using SlotsIntegration::PredefinedCombinationsGroup;

// Returns the lower bound of each range, so the tape's draws repeat exactly from run to run.
class FixedRandom final : public ProjectUtils::IRandom {
public:
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
};

// Stands in for the symbol source of each combination. It returns a zero for each reel, as these
// tests look at the charges used and not at the symbols drawn.
class NoSymbols final : public SlotsView::SpinController::IGenerator {
public:
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t) override {
        return SlotsView::SpinSymbols(slotsCount, 0);
    }
};

// Passes every spin to the tape and moves both countdowns, as the machine's own generator does.
class CountingGenerator final : public SlotsView::SpinController::IGenerator {
public:
    CountingGenerator(std::shared_ptr<SlotsIntegration::PredefinedGenerator> tape,
                      std::shared_ptr<SlotsIntegration::GuaranteeBigWin> bigWin,
                      std::shared_ptr<SlotsIntegration::GuaranteeJackPot> jackPot)
        : m_Tape(std::move(tape)), m_BigWin(std::move(bigWin)), m_JackPot(std::move(jackPot)) {}
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override {
        // The arguments are kept so that a test can check which reel and symbol counts the panel
        // asked for.
        Calls.emplace_back(slotsCount, symbolsCount);
        m_BigWin->NextStep();
        m_JackPot->NextStep();
        return m_Tape->Generate(slotsCount, symbolsCount);
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Calls;

private:
    std::shared_ptr<SlotsIntegration::PredefinedGenerator> m_Tape;
    std::shared_ptr<SlotsIntegration::GuaranteeBigWin> m_BigWin;
    std::shared_ptr<SlotsIntegration::GuaranteeJackPot> m_JackPot;
};

// Counts updates, which tells one post for a batch from one post per spin.
class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// Holds the services as shared pointers, so a test can change a countdown or the clock after Init
// and the panel sees it. TapeGenerator and Generator stay null until Tape runs.
class DevelopmentSlotsTest : public ::testing::Test {
protected:
    // A tape of one group with the given charges by outcome.
    void Tape(std::vector<std::pair<std::string, std::uint32_t>> charges) {
        std::vector<PredefinedCombination> combinations;
        for (auto& [name, count] : charges) {
            // Each outcome keeps its own charge count, and zero is allowed, which lets a test list
            // an outcome that has run out.
            combinations.emplace_back(name, std::make_shared<NoSymbols>(), count);
        }
        std::vector<PredefinedCombinationsGroup> groups;
        groups.emplace_back(std::make_shared<FixedRandom>(), std::move(combinations));
        TapeGenerator = std::make_shared<SlotsIntegration::PredefinedGenerator>(std::move(groups));
        Generator = std::make_shared<CountingGenerator>(TapeGenerator, BigWin, JackPot);
        // The panel gets the same tape both directly, for the forecast, and inside Generator, for
        // the spins, so skipped spins lower the forecast.
        Panel.Init(Generator, Dispatcher, BigWin, JackPot, Cooldown, TapeGenerator, Steps);
    }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Time =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<SlotsIntegration::GuaranteeBigWin> BigWin =
        std::make_shared<SlotsIntegration::GuaranteeBigWin>(std::vector<std::uint32_t>{50, 100, 200, 400});
    std::shared_ptr<SlotsIntegration::GuaranteeJackPot> JackPot =
        std::make_shared<SlotsIntegration::GuaranteeJackPot>(8000);
    // The cooldown reads the fixture's Time, so advancing that clock shortens it without waiting.
    std::shared_ptr<SlotsIntegration::BigWinCooldown> Cooldown =
        std::make_shared<SlotsIntegration::BigWinCooldown>(
            Time, std::chrono::duration_cast<platform::TimeSpan>(std::chrono::hours(24)));
    std::shared_ptr<SlotsIntegration::GuaranteeWinningSteps> Steps =
        std::make_shared<SlotsIntegration::GuaranteeWinningSteps>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<SlotsIntegration::PredefinedGenerator> TapeGenerator;
    std::shared_ptr<CountingGenerator> Generator;
    DevelopmentSlotsBehaviour Panel;
};

TEST_F(DevelopmentSlotsTest, TheLabelTellsTheCountdownsThenTheTapesForecast) {
    // The charges add up to 99. "x77" has no sprite and prints an empty name, while "t" has no
    // charges and is left out.
    Tape({{"x0", 70}, {"x3", 17}, {"x5", 9}, {"x77", 2}, {"t", 0}, {"x10", 1}});
    BigWin->ResetSteps();
    EXPECT_EQ(Panel.GetText(),
              "Spins to jackpot: 50\nSpins to star: 8000\nNext 99 spins:\n"
              "<sprite name=\"SlotsIcons/Symbol1\">17 <sprite name=\"SlotsIcons/Symbol2\">9 "
              "<sprite name=\"\">2 <sprite name=\"SlotsIcons/Symbol3\">1 ");

    // Within the day after a big win the first line is the cooldown left.
    Cooldown->ReportJackPot();
    // 24:00 less 10:55 leaves 13:05.
    Time->Advance(std::chrono::hours(10) + std::chrono::minutes(55));
    // The tape still has its charges here, so the expected text also shows that queued outcomes
    // take the forecast's place.
    Steps->SetSteps({true, false, true});
    EXPECT_EQ(Panel.GetText(), "Jackpot cooldown: 13:05\nSpins to star: 8000\nWin pos spins: X _ X ");
}

TEST_F(DevelopmentSlotsTest, AfterTheLastBigWinAndWithOnlyLosingChargesTheForecastSaysNoWin) {
    Tape({{"x0", 40}, {"x3", 0}});
    // Four wins use up the four thresholds of the fixture, so no jackpot line is expected.
    BigWin->SetWinningCount(4);
    BigWin->ResetSteps();
    // A zero countdown hides the star line, which leaves the forecast alone in the text.
    JackPot->SetStepsToGuaranteeWinning(0);
    EXPECT_EQ(Panel.GetText(), "No win in next 40 spins");
}

TEST_F(DevelopmentSlotsTest, SkippingSpinsDrawsOnTheMachinesReelsAndSymbolsAndUsesTheTape) {
    Tape({{"x0", 70}, {"x3", 30}});
    BigWin->ResetSteps();
    CountingObserver observer;
    Dispatcher->AddObserver(&observer, 0);
    Panel.SkipSpins(10);
    // Ten equal entries: one call per skipped spin, each with 3 reels and 9 symbols.
    EXPECT_EQ(Generator->Calls, (std::vector<std::pair<std::uint32_t, std::uint32_t>>(10, {3, 9})));
    // Ten spins bring 50 down to 40 here, and 8000 down to 7990 below.
    EXPECT_EQ(BigWin->StepsToGuaranteeWinning(), 40u);
    EXPECT_EQ(JackPot->StepsToGuaranteeWinning(), 7990u);
    // The charges are summed over the outcomes, so the check holds whichever of them were drawn:
    // 100 less 10 is 90.
    std::uint32_t left = 0;
    for (const auto& [name, count] : TapeGenerator->GetCurrentGroupCharges().Entries) {
        left += count;
    }
    EXPECT_EQ(left, 90u);
    EXPECT_EQ(observer.Posts, 1);
    // The observer lives on the test's stack and the dispatcher in the fixture, so it is removed
    // before it goes out of scope.
    Dispatcher->RemoveObserver(&observer);
}

}  // namespace
}  // namespace Development

#endif

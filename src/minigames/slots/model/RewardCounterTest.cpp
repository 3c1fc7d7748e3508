/*
 * Checks the composed slot machine through a test world that supplies its reward, balance and
 * combinations. Fixed symbols are fed in and what they pay is compared with a table of full lines,
 * two-wild lines, losses and an empty result. Further tests follow rewards to the processors and
 * the balance, read the text of a pay-table row, and draw repeatedly from generators to see that
 * winning ones win and the failing one loses. Each test builds its own world, so no pot or balance
 * carries over.
 */
#include "minigames/slots/model/RewardCounter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/generation/ExcludingGenerator.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/model/SlotsCombinationFormatterBehaviour.h"
#include "minigames/slots/model/SlotsCombinations.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using SlotsView::SpinController;
using SlotsView::SpinSymbols;
using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

// One result and what it must pay.
struct PayCase {
    SpinSymbols Symbols;
    // As the recording handler names outcomes; "x0" pays nothing.
    const char* Outcome;
    // Compared only when the reward is a coins kind, so the zeros of the star, ticket and losing
    // rows are placeholders.
    double Coins;
};

// The pay table of the machine as composed, for a bet of 7 and a pot of 5000.
TEST(PayTableTest, EachResultPaysItsCombination) {
    SlotsWorld world(1);
    const auto reward = world.Get<SpinController::IReward>();
    // Must come before the loop, because the big-win counter reads the winning value when it
    // evaluates the "o" rows.
    world.Get<BigWin>()->OnWin(1);
    // Symbol 5 is the wild: {5, 1, 5} pays as symbol 1, so 5 times 7 is 35, while three wilds have
    // their own line at 50 times 7, or 350. One wild is not enough, so {5, 0, 0} pays nothing.
    const PayCase cases[] = {
        {{0, 0, 0}, "x3", 21},   {{1, 1, 1}, "x5", 35},   {{2, 2, 2}, "x10", 70}, {{3, 3, 3}, "x15", 105},
        {{4, 4, 4}, "x25", 175}, {{5, 5, 5}, "x50", 350}, {{5, 5, 0}, "x3", 21},  {{0, 5, 5}, "x3", 21},
        {{5, 0, 5}, "x3", 21},   {{5, 1, 5}, "x5", 35},   {{2, 5, 5}, "x10", 70}, {{5, 3, 5}, "x15", 105},
        {{4, 5, 5}, "x25", 175}, {{6, 6, 6}, "j", 0},     {{5, 6, 5}, "j", 0},    {{7, 7, 7}, "o", 5000},
        {{7, 5, 5}, "o", 5000},  {{8, 8, 8}, "t", 0},     {{5, 5, 8}, "t", 0},    {{5, 0, 0}, "x0", 0},
        {{0, 1, 2}, "x0", 0},    {{6, 6, 5}, "x0", 0},    {{7, 7, 0}, "x0", 0},   {{}, "x0", 0},
    };
    for (const PayCase& c : cases) {
        // 9 marks the empty row in failure messages, as no row starts with that symbol.
        const std::string name = std::to_string(c.Symbols.empty() ? 9 : c.Symbols[0]) + "..." + c.Outcome;
        const bool winning = std::string(c.Outcome) != "x0";
        EXPECT_EQ(reward->IsWinning(c.Symbols), winning) << name;
        const auto paid = reward->Evaluate(BigNumber(7), c.Symbols);
        EXPECT_EQ(RecordingSlotsHandler::OutcomeOf(paid.get()), c.Outcome) << name;
        // A losing row gives a null reward, which fails the cast and skips the amount check.
        if (const auto* coins = dynamic_cast<const SlotsView::CoinsReward*>(paid.get())) {
            EXPECT_EQ(coins->Value(), BigNumber(c.Coins)) << name;
        }
    }
}

TEST(PayTableTest, StarsAndTicketsArePaidThroughTheirProcessorsAsTheSlotsAction) {
    SlotsWorld world(1);
    world.Get<SlotsDispatcher>();
    auto& balance = *world.Get<SpinController::IBalance>();
    const auto reward = world.Get<SpinController::IReward>();
    // Rewards go straight to the balance without a spin. Two wilds with a jackpot symbol give one
    // star, three ticket symbols give one ticket, and {4, 4, 4} gives 25 times 7 coins.
    balance.Reward(true, reward->Evaluate(BigNumber(7), {5, 5, 6}));
    balance.Reward(true, reward->Evaluate(BigNumber(7), {8, 8, 8}));
    balance.Reward(true, reward->Evaluate(BigNumber(7), {4, 4, 4}));
    EXPECT_EQ(world.Stars->Count, 1u);
    EXPECT_EQ(world.Stars->Actions, std::vector<std::string>{"Slots"});
    EXPECT_EQ(world.TicketsProcessor->Count, 1u);
    EXPECT_EQ(world.TicketsProcessor->Actions, std::vector<std::string>{"Slots"});
    // No bet was taken, so the 175 coins are the whole change from 1e9.
    EXPECT_EQ(world.Coins->Value(), BigNumber(1e9 + 175));
}

TEST(PayTableTest, ARowOfThePayTableNamesItsSymbolHowManyAndWhatItPays) {
    SlotsWorld world(1);
    world.Engine->GetTemplates().Register(
        "Row", [](engine::GameObject& root) { root.AddComponent<SlotsCombinationFormatterBehaviour>(); });
    struct RowCase {
        SpinSymbols Symbols;
        const char* Text;
    };
    // {5, 5, 0} counts the two symbols equal to its first, shows 5 as 6, and takes x3 from the
    // two-wild line. The empty row falls back to symbol 0, shown as 1, with a count of 0.
    const RowCase rows[] = {
        {{2, 2, 2}, "3 x symbol 3: x10"},
        {{5, 5, 0}, "2 x symbol 6: x3"},
        {{0, 1, 2}, "1 x symbol 1: x0"},
        {{}, "0 x symbol 1: x0"},
    };
    for (const RowCase& row : rows) {
        auto* formatter = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()
                              ->Create("Row", world.Screen)
                              ->GetComponent<SlotsCombinationFormatterBehaviour>();
        formatter->Format = "{Count} x symbol {Symbol}: x{Mult}";
        formatter->Symbols = row.Symbols;
        std::string shown;
        // The listener and the fields are set before the tick, because the component sends its
        // text from Start and a later listener would miss it.
        formatter->OnTextChanged().AddListener([&shown](const std::string& text) { shown = text; });
        world.Tick();
        EXPECT_EQ(shown, row.Text);
    }
}

TEST(CombinationsGeneratorTest, EachCombinationMakesWhatItAcceptsAndTheTwoWildsComeInEveryOrder) {
    SlotsWorld world(2);
    const auto combinations = world.Get<SlotsCombinations>();
    std::set<std::vector<std::uint32_t>> orders;
    for (int i = 0; i < 200; ++i) {
        const SpinSymbols symbols = combinations->WWC->Generate(3, 9);
        ASSERT_TRUE(combinations->WWC->Accept(symbols));
        orders.insert({symbols.begin(), symbols.end()});
    }
    // The one common symbol can stand in any of three places, so three distinct lines are the full
    // set; the 200 draws make missing one very unlikely.
    EXPECT_EQ(orders.size(), 3u);
    EXPECT_EQ(combinations->EEE->Generate(3, 9), (SpinSymbols{4, 4, 4}));
    EXPECT_FALSE(combinations->WWA->Accept({5, 5, 5})) << "three wilds are no two-wild line";
    const auto failing = ExcludingGenerator::Failing(world.Random, *combinations);
    const auto reward = world.Get<SpinController::IReward>();
    // Each draw is tested against the composed reward, so a line that any of its counters accepts
    // would fail here.
    for (int i = 0; i < 500; ++i) {
        ASSERT_FALSE(reward->IsWinning(failing->Generate(3, 9)));
    }
}

}  // namespace
}  // namespace SlotsIntegration

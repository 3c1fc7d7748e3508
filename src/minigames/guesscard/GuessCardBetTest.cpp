/*
 * Checks the betting arithmetic of the guess-card games: how bets start, step and follow a
 * balance, what a win pays back, and how the balance adapters settle a round. The bet tests build
 * a real bet over a local balance through CoinsBet or CountBet, change one or the other, and
 * compare the value after each call. The balance tests settle wins and losses directly through the
 * adapters. The last test covers the combined scale, which is fed by plain variables instead of a
 * balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "minigames/guesscard/BalanceAdapters.h"
#include "minigames/guesscard/Bet.h"
#include "minigames/guesscard/GuessCardInstaller.h"
#include "minigames/testing/CardsCurrencies.h"

namespace GuessCardMiniGame {
namespace {

using ProjectUtils::BigNumber;

// The coins bet as the game builds it: ten steps of 10 % over the balance, whole below 10 coins,
// half the balance to start with.
std::unique_ptr<Bet<BigNumber>> CoinsBet(const GameCore::Balance& balance) {
    // Counting in whole percents makes exactly ten steps and a last one of exactly 1.0; adding 0.1
    // ten times in doubles ends just below 1.
    std::vector<double> steps;
    for (int percent = 10; percent <= 100; percent += 10) {
        steps.push_back(percent / 100.0);
    }
    // One live reader serves as both the scale's base and the bet's ceiling, so a later change of
    // the balance reaches both. It holds a reference, so the balance must outlive the bet.
    auto max = [&balance] { return balance.Value(); };
    const auto& calculator = BigNumberCalculator::Instance;
    return std::make_unique<Bet<BigNumber>>(
        CurrencyType::Coins, calculator,
        std::make_unique<PercentageScale<BigNumber>>(calculator, max, steps, BigNumber(10)),
        [&balance] { return balance.Value() / 2.0; }, max);
}

// The start is a fixed 1 rather than a share of the balance, so only the ceiling function keeps
// the bet within what is owned.
std::unique_ptr<Bet<std::uint32_t>> CountBet(const Currencies::CountBalance& balance) {
    const auto& calculator = UIntCalculator::Instance;
    return std::make_unique<Bet<std::uint32_t>>(
        CurrencyType::Tickets, calculator, std::make_unique<StepScale<std::uint32_t>>(calculator, 1u, 1u),
        [] { return 1u; }, [&balance] { return balance.Value(); });
}

enum class Press { Plus, Minus, Max };

// Presses build on each other, each paired with the bet expected right after it. Reward belongs to
// the starting bet, since it is compared before the first press.
struct CoinsCase {
    double BalanceValue;
    double StartBet;
    std::vector<std::pair<Press, double>> Presses;
    double Reward;
};

TEST(GuessCardBetTest, CoinsBetsFollowThePercentageScale) {
    // With 15 coins, 50 % is 7.5 and rounds to the even 8, 60 % is 9 and 40 % is 6, which gives
    // the chain 8, 9, 8, 6. With 1001, 60 % is 600.6 and rounds to 601. Balances of 8 and 7.5 lie
    // below 10, so the bet is all of it and no press moves it.
    const std::vector<CoinsCase> cases{
        {8, 8, {{Press::Plus, 8}, {Press::Minus, 8}}, 16},
        {15,
         8,
         {{Press::Plus, 9}, {Press::Minus, 8}, {Press::Minus, 6}, {Press::Max, 15}, {Press::Plus, 15}},
         16},
        {7.5, 7.5, {{Press::Plus, 7.5}}, 15},
        // 500.5 rounds to the even 500.
        {1001, 500, {{Press::Plus, 601}}, 1000},
        {1000, 500, {{Press::Minus, 400}, {Press::Max, 1000}}, 1000},
        {0, 0, {{Press::Plus, 0}, {Press::Max, 0}}, 0},
        // Whole coins would pay 0 back for a quarter of a coin.
        {0.25, 0.25, {}, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.BalanceValue);
        GameCore::Balance balance;
        balance.Set(BigNumber(c.BalanceValue));
        auto bet = CoinsBet(balance);
        bet->Reset();
        EXPECT_EQ(bet->Value(), BigNumber(c.StartBet));
        EXPECT_EQ(bet->GetReward(), Amount(BigNumber(c.Reward)));
        for (const auto& [press, expected] : c.Presses) {
            press == Press::Plus    ? bet->Increase()
            : press == Press::Minus ? bet->Decrease()
                                    : bet->Maximize();
            EXPECT_EQ(bet->Value(), BigNumber(expected));
        }
        // Read after the presses, so an empty balance must still give a zero bet once Plus and Max
        // were tried.
        EXPECT_EQ(bet->IsNotZero(), c.BalanceValue > 0);
    }
}

TEST(GuessCardBetTest, AWinNeverPaysBackLessThanTwiceTheBet) {
    // All these balances are below 10, so the starting bet is the balance itself. For 9.75 the
    // reward must reach 19.5: rounding down to 19 would fail, rounding up would pass.
    for (const double value : {0.25, 0.5, 1.5, 2.5, 9.75}) {
        GameCore::Balance balance;
        balance.Set(BigNumber(value));
        auto bet = CoinsBet(balance);
        bet->Reset();
        EXPECT_GE(std::get<BigNumber>(bet->GetReward()), BigNumber(value * 2)) << value;
    }
}

TEST(GuessCardBetTest, ABetFollowsAShrinkingBalanceButNotAGrowingOne) {
    GameCore::Balance balance;
    balance.Set(BigNumber(1000));
    auto bet = CoinsBet(balance);
    bet->Reset();
    balance.Set(BigNumber(300));
    // The bet of 500 is cut to the new ceiling of 300, not restarted at half the balance, which
    // would be 150.
    bet->Update(false);
    EXPECT_EQ(bet->Value(), BigNumber(300));
    balance.Set(BigNumber(1000));
    bet->Update(false);
    EXPECT_EQ(bet->Value(), BigNumber(300));
    // Only a reset returns to half of the 1000 coins; the update before it left the bet at 300.
    bet->Reset();
    EXPECT_EQ(bet->Value(), BigNumber(500));
}

TEST(GuessCardBetTest, CountBetsStepByOneUpToTheBalance) {
    Currencies::CountBalance balance;
    balance.Set(5);
    auto bet = CountBet(balance);
    bet->Reset();
    EXPECT_EQ(bet->Value(), 1u);
    bet->Decrease();
    EXPECT_EQ(bet->Value(), 1u);
    // The second 5 is a press at the ceiling, which must change nothing.
    for (std::uint32_t expected : {2u, 3u, 4u, 5u, 5u}) {
        bet->Increase();
        EXPECT_EQ(bet->Value(), expected);
    }
    bet->Reset();
    bet->Maximize();
    EXPECT_EQ(bet->Value(), 5u);
    EXPECT_EQ(bet->GetReward(), Amount(10u));

    balance.Set(0);
    // The passes hand Update true, false and true, so both values of its flag are tried. Increase
    // must not lift the bet off zero either, although the start value is 1.
    for (int i = 0; i < 3; ++i) {
        bet->Update(i % 2 == 0);
        bet->Increase();
        EXPECT_EQ(bet->Value(), 0u);
        EXPECT_FALSE(bet->IsNotZero());
    }
}

TEST(GuessCardBalanceTest, StarsWonGoThroughTheProcessorAndALossNeverGoesBelowZero) {
    auto balance = std::make_shared<MetaIntegration::StarsBalance>();
    balance->Set(5);
    auto processor = std::make_shared<MiniGames::Testing::BalanceStars>(balance);
    StarsBalanceAdapter adapter(processor, balance);
    // Balance 5, less the bet of 3, plus the reward of 6, makes 8: the reward includes the stake.
    adapter.Update(3u, Amount(6u));
    EXPECT_EQ(balance->Value(), 8u);
    EXPECT_EQ(processor->Actions, (std::vector<std::string>{"GuessCard"}));
    adapter.Update(3u, std::nullopt);
    EXPECT_EQ(balance->Value(), 5u);
    balance->Set(2);
    adapter.Update(3u, std::nullopt);
    EXPECT_EQ(balance->Value(), 0u);
    // Still the one action of the win: neither loss went through the processor.
    EXPECT_EQ(processor->Actions.size(), 1u);
}

TEST(GuessCardBalanceTest, CoinsWinAddTheBetAndALargerLossEmptiesTheBalance) {
    auto balance = std::make_shared<GameCore::Balance>();
    balance->Set(BigNumber(7.5));
    CoinsBalanceAdapter adapter(balance);
    adapter.Update(BigNumber(7.5), Amount(BigNumber(15)));
    EXPECT_EQ(balance->Value(), BigNumber(15));
    // A loss of 20 from 15 stops at 0 instead of reaching -5.
    adapter.Update(BigNumber(20), std::nullopt);
    EXPECT_EQ(balance->Value(), BigNumber(0));
    CoinsBalanceInfo info("GuessCardCoins", balance);
    EXPECT_FALSE(info.IsCurrencyEnough());
}

TEST(CombinedScaleTest, TheNearestAmountUpOrDownWithTiesToTheEarlierAndTheEndsHeld) {
    // Half the balance, the balance and three months of job income: 500, 1000 and 600.
    BigNumber balance(1000);
    // Three months of 200 make 600, which comes third in the table, after 1000. The amounts are
    // therefore not in ascending order, and the scale has to compare values instead of moving to
    // the neighbouring entry.
    BigNumber income(200);
    const auto scale = ProjectConfig::GuessCardInstaller::CoinsGameFactory::CreateCombinedScale(
        [&balance] { return balance; }, [&income] { return income; });
    EXPECT_EQ(scale->GetMinBet(), BigNumber(500));
    EXPECT_EQ(scale->GetMaxBet(), BigNumber(1000));
    const struct {
        double Value;
        double Nearest;
        double Up;
        double Down;
    } cases[] = {
        {550, 500, 600, 500},     // 500 and 600 are as near: the earlier wins
        {500, 500, 600, 500},     // nothing below 500: the smallest not below
        {600, 600, 1000, 500},    //
        {1000, 1000, 1000, 600},  // nothing above: the largest not above
        {2000, 1000, 1000, 1000}, {0, 500, 500, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(scale->GetNearest(BigNumber(c.Value)), BigNumber(c.Nearest));
        EXPECT_EQ(scale->Increase(BigNumber(c.Value)), BigNumber(c.Up));
        EXPECT_EQ(scale->Decrease(BigNumber(c.Value)), BigNumber(c.Down));
    }
    // The amounts follow the balance and the income on every call, rounded to whole coins.
    balance = BigNumber(15);
    // The three amounts are now 8, 15 and 4, so the smallest comes from the income and no longer
    // from half the balance.
    income = BigNumber(1.5);
    EXPECT_EQ(scale->GetMinBet(), BigNumber(4));  // 1.5 x 3 = 4.5, halves to even
    EXPECT_EQ(scale->GetMaxBet(), BigNumber(15));
    EXPECT_EQ(scale->GetNearest(BigNumber(7)), BigNumber(8));  // 7.5 rounds to 8
}

}  // namespace
}  // namespace GuessCardMiniGame

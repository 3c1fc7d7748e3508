/*
 * Checks the installed bank from end to end. BankWorld runs the real installer over real balances,
 * with a fake clock, recording reporters and a fake region around it. Many tests set a balance,
 * open through the processor, advance the clock and close, then compare balances, deposits and
 * reported lines. Others send JSON through the save handler, start a new life or print a reward.
 * Worlds are local to a test, so no state carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Container.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankAnalytics.h"
#include "economy/bank/BankDepositReward.h"
#include "economy/bank/BankInstaller.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/CurrencyController.h"
#include "economy/bank/SaveHandler.h"
#include "economy/testing/RecordingReporters.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/texts/IRewardFormatter.h"
#include "shell/testing/Texts.h"
#include "util/time/testing/FakeServerTime.h"

namespace BankSystem {
namespace {

using namespace std::chrono_literals;
using ProjectUtils::BigNumber;

// Where a world's clock starts, in Unix seconds. It is fixed so that saved start stamps can be
// compared exactly.
constexpr std::int64_t Now = 1'800'000'000;

// The bank as installed, over real balances and a server clock the test holds.
struct BankWorld {
    // The members are initialised before this body runs, so the container gets the very objects
    // the tests hold: setting Stars here changes what the bank sees. They are bound before
    // anything is resolved, since the installer's factories ask for them.
    BankWorld() {
        Container.Bind<GameCore::Balance>().FromInstance(Coins);
        Container.Bind<MetaIntegration::StarsBalance>().FromInstance(Stars);
        Container.Bind<Tickets::TicketsBalance>().FromInstance(TicketsCount);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Updates);
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(AppsFlyer);
        Container.Bind<Statistics::IRegionQuery>().FromInstance(Region);
        Texts.LoadGameTexts();
        Texts.UseGameFormatters();
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Texts.Localization);
        ProjectConfig::BankInstaller().InstallBindings(Container);
        // The loop keeps the cast of the last handler, which is the bank's because the installer
        // binds just one.
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            Save = std::dynamic_pointer_cast<SaveHandler>(handler);
        }
    }

    // The reference outlives the temporary pointer because the container keeps the cached bank.
    BankSystem::Bank& TheBank() { return *Container.Resolve<Bank>(); }
    BankProcessor& Processor() { return *Container.Resolve<BankProcessor>(); }
    // Stands in for the reward system. The bank's consumer credits the balances first and then
    // opens the deposit out of them, so a refused opening leaves the amounts with the player.
    void Grant(const BankDepositReward& reward) {
        for (const auto& consumer : Container.ResolveAll<RewardSystem::IRewardConsumer>()) {
            consumer->Consume(reward);
        }
    }
    double CoinsValue() const { return Coins->Value().ToDouble(); }

    GameView::Testing::Texts Texts;
    di::Container Container;
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<MetaIntegration::StarsBalance> Stars = std::make_shared<MetaIntegration::StarsBalance>();
    std::shared_ptr<Tickets::TicketsBalance> TicketsCount = std::make_shared<Tickets::TicketsBalance>();
    // Starts at Now with server time available; tests switch it off to see what the bank refuses
    // without it.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(Now, true);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<BusinessSystem::testing::RecordingReporter> Reporter =
        std::make_shared<BusinessSystem::testing::RecordingReporter>();
    std::shared_ptr<BusinessSystem::testing::RecordingAppsFlyer> AppsFlyer =
        std::make_shared<BusinessSystem::testing::RecordingAppsFlyer>();
    std::shared_ptr<BusinessSystem::testing::FakeRegion> Region =
        std::make_shared<BusinessSystem::testing::FakeRegion>();
    std::shared_ptr<SaveHandler> Save;
};

std::vector<std::string> RowNames(const Bank& bank) {
    std::vector<std::string> names;
    for (const auto& conditions : bank.GetAllConditions()) {
        names.push_back(conditions->Name());
    }
    return names;
}

// Of the eight rows in the table "30%" and "1000%" are inactive. Looking up an inactive row gives
// null, just like a name that was never there.
TEST(BankTest, TheActiveRowsStandInTableOrder) {
    BankWorld world;
    EXPECT_EQ(RowNames(world.TheBank()),
              (std::vector<std::string>{"10%", "20%", "50%", "100%", "200%", "500%"}));
    EXPECT_EQ(world.TheBank().GetConditions("30%"), nullptr);
    EXPECT_EQ(world.TheBank().GetConditions("100%")->Duration(), 72h);
}

struct ProfitCase {
    const char* Row;
    Currency Amount;
    // The profit alone, without the amount that was put in.
    double Profit;
};

class BankProfitTest : public ::testing::TestWithParam<ProfitCase> {};

TEST_P(BankProfitTest, ProfitFollowsTheRowsRuleOfTheCurrency) {
    BankWorld world;
    const ProfitCase& c = GetParam();
    const CurrencySet profit = world.TheBank().GetConditions(c.Row)->EvaluateProfit(CurrencySet{c.Amount});
    EXPECT_DOUBLE_EQ(profit.Value(c.Amount.Type()), c.Profit);
}

// Coins earn the rate with the fraction cut: 999 at 10% is 99.9 and gives 99. Stars and tickets
// earn by whole steps: 25 stars at 10% hold two steps of 10 and give 2, 7 stars hold none, 7
// tickets at 20% hold one step of 5 and give 1. At 500% a single ticket is a step, so 3 give 15.
INSTANTIATE_TEST_SUITE_P(
    Rows, BankProfitTest,
    ::testing::Values(ProfitCase{"10%", Currency::Coins(1000u), 100},
                      ProfitCase{"500%", Currency::Coins(1000u), 5000},
                      ProfitCase{"10%", Currency::Coins(999u), 99}, ProfitCase{"10%", Currency::Stars(25), 2},
                      ProfitCase{"10%", Currency::Stars(7), 0}, ProfitCase{"20%", Currency::Tickets(7), 1},
                      ProfitCase{"20%", Currency::Tickets(4), 0}, ProfitCase{"50%", Currency::Stars(3), 1},
                      ProfitCase{"500%", Currency::Tickets(3), 15}));

// The step is one divided by the rate, rounded up: at 0.3 three pieces would earn 0.9, so it takes
// 4. From a rate of 1.0 upwards one piece is enough. Round drops what does not fill a step, so 25
// at 0.1 becomes 20.
TEST(BankTest, TheStepIsTheSmallestAmountThatEarns) {
    EXPECT_EQ(IntegerConditions::GetMinAvailableDeposit(0.1), 10u);
    EXPECT_EQ(IntegerConditions::GetMinAvailableDeposit(0.2), 5u);
    EXPECT_EQ(IntegerConditions::GetMinAvailableDeposit(0.3), 4u);
    EXPECT_EQ(IntegerConditions::GetMinAvailableDeposit(0.5), 2u);
    EXPECT_EQ(IntegerConditions::GetMinAvailableDeposit(1.0), 1u);
    EXPECT_EQ(IntegerConditions::GetMinAvailableDeposit(5.0), 1u);
    EXPECT_EQ(IntegerConditions::Round(25, 0.1), 20u);
}

TEST(BankTest, SeventyPercentOfTheCoinsMayGoIn) {
    BankWorld world;
    world.Coins->Set(BigNumber(1000));
    EXPECT_DOUBLE_EQ(world.Container.Resolve<Balance>()->GetMaxAvailableValue(CurrencyType::Coins).ToDouble(),
                     700);
    // 70% of 999 is 699.3, and the fraction is cut.
    world.Coins->Set(BigNumber(999));
    EXPECT_DOUBLE_EQ(world.Container.Resolve<Balance>()->GetMaxAvailableValue(CurrencyType::Coins).ToDouble(),
                     699);
    // The share applies to coins alone; stars may go in to the last one.
    world.Stars->Set(9);
    EXPECT_DOUBLE_EQ(world.Container.Resolve<Balance>()->GetMaxAvailableValue(CurrencyType::Stars).ToDouble(),
                     9);
}

TEST(BankTest, TicketsOnTwentyPercentPayBackAmountAndProfitAtTheEnd) {
    BankWorld world;
    // 11 tickets less 7 leave 4. The payout is the full 7, not just the step of 5 that earned,
    // plus 1 of profit.
    world.TicketsCount->Set(11);
    ASSERT_NE(world.Processor().Open("20%", CurrencySet{Currency::Tickets(7)}), nullptr);
    EXPECT_EQ(world.TicketsCount->Value(), 4u);
    world.Clock->Advance(3h);
    EXPECT_TRUE(world.Processor().Close("20%"));
    EXPECT_EQ(world.TicketsCount->Value(), 12u);  // 4 left + 7 + 1
    EXPECT_EQ(world.TheBank().OpenedDepositsCount(), 0u);

    // 4 tickets are below the step of 5 at 20%: the deposit opens all the same and pays back what
    // was put in, so the balance returns to 12.
    ASSERT_NE(world.Processor().Open("20%", CurrencySet{Currency::Tickets(4)}), nullptr);
    world.Clock->Advance(3h);
    EXPECT_TRUE(world.Processor().Close("20%"));
    EXPECT_EQ(world.TicketsCount->Value(), 12u);
}

TEST(BankTest, ClosingOneSecondEarlyPaysNothingAndKeepsTheDeposit) {
    BankWorld world;
    world.Coins->Set(BigNumber(1000));
    ASSERT_NE(world.Processor().Open("50%", CurrencySet{Currency::Coins(300u)}), nullptr);
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 700);
    // The row lasts 24h, so one second is missing and Close must leave both the balance and the
    // deposit as they were.
    world.Clock->Advance(24h - 1s);
    EXPECT_FALSE(world.TheBank().HasFinishedDeposits());
    EXPECT_FALSE(world.Processor().Close("50%"));
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 700);
    ASSERT_NE(world.TheBank().GetOpenedDeposit("50%"), nullptr);

    // Exactly 24h is enough. The payout is 300 back and 150 of profit on top of the 700 left:
    // 1150.
    world.Clock->Advance(1s);
    EXPECT_TRUE(world.TheBank().HasFinishedDeposits());
    EXPECT_TRUE(world.Processor().Close("50%"));
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 1150);
    EXPECT_EQ(world.TheBank().GetOpenedDeposit("50%"), nullptr);
}

TEST(BankTest, WithoutServerTimeNothingOpensAndNothingFinishes) {
    BankWorld world;
    world.Stars->Set(20);
    // Without server time a start could not be stamped, so Open has to refuse before it takes any
    // stars.
    world.Clock->SetAvailable(false);
    EXPECT_EQ(world.Processor().Open("10%", CurrencySet{Currency::Stars(10)}), nullptr);
    EXPECT_EQ(world.Stars->Value(), 20u);
    // A refused opening does not reach the handlers, so nothing is counted or reported.
    EXPECT_TRUE(world.Reporter->Lines.empty());

    world.Clock->SetAvailable(true);
    ASSERT_NE(world.Processor().Open("10%", CurrencySet{Currency::Stars(10)}), nullptr);
    // The "10%" row lasts 30min, so the deposit is over by now. With the clock gone that cannot be
    // known, and it has to wait rather than be lost.
    world.Clock->Advance(1h);
    world.Clock->SetAvailable(false);
    EXPECT_FALSE(world.TheBank().HasFinishedDeposits());
    EXPECT_FALSE(world.Processor().Close("10%"));
    world.Clock->SetAvailable(true);
    // The same deposit pays once the time is back: 10 stars left, 10 returned and 1 of profit make
    // 21.
    EXPECT_TRUE(world.Processor().Close("10%"));
    EXPECT_EQ(world.Stars->Value(), 21u);
}

// Opening checks what every caller of the game should: a free row and amounts the player has.
TEST(BankTest, OpenRefusesARowInUseAndAmountsTheBalancesLack) {
    BankWorld world;
    world.Coins->Set(BigNumber(1000));
    world.Stars->Set(5);
    // Takes 100 of the 1000 coins, and is the one opening here that succeeds.
    ASSERT_NE(world.Processor().Open("100%", CurrencySet{Currency::Coins(100u)}), nullptr);
    EXPECT_EQ(world.Processor().Open("100%", CurrencySet{Currency::Coins(100u)}), nullptr);
    EXPECT_EQ(world.Processor().Open("200%", CurrencySet{Currency::Stars(6)}), nullptr);
    // The coins would suffice but the stars do not. The whole set is refused and no coins are
    // taken, which the 900 below confirms.
    EXPECT_EQ(world.Processor().Open("200%", CurrencySet{Currency::Coins(100u), Currency::Stars(6)}),
              nullptr);
    EXPECT_EQ(world.Processor().Open("200%", CurrencySet{}), nullptr);
    // An inactive row counts as unknown.
    EXPECT_EQ(world.Processor().Open("30%", CurrencySet{Currency::Coins(100u)}), nullptr);
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 900);
    EXPECT_EQ(world.Stars->Value(), 5u);
    EXPECT_EQ(world.TheBank().OpenedDepositsCount(), 1u);
}

TEST(BankTest, ARewardedDepositOpensOnTheRowOrTheNextFreeOneOrStaysInTheBalance) {
    BankWorld world;
    world.Coins->Set(BigNumber(1000));
    // The 25 stars are credited and at once moved into the deposit, so the balance ends at 0.
    world.Grant(BankDepositReward("100%", CurrencySet{Currency::Stars(25)}));
    ASSERT_NE(world.TheBank().GetOpenedDeposit("100%"), nullptr);
    EXPECT_EQ(world.Stars->Value(), 0u);

    // "100%" is taken now, so the same reward lands on "200%", the next row in the table.
    world.Grant(BankDepositReward("100%", CurrencySet{Currency::Stars(25)}));
    ASSERT_NE(world.TheBank().GetOpenedDeposit("200%"), nullptr);
    EXPECT_EQ(world.TheBank().GetOpenedDeposit("200%")->GetValues().Value(CurrencyType::Stars), 25);

    // Fills the last row. The next reward finds "100%" and the rows after it taken; "10%", "20%"
    // and "50%" are free but lie before the named row, so the stars stay in the balance.
    ASSERT_NE(world.Processor().Open("500%", CurrencySet{Currency::Coins(10u)}), nullptr);
    world.Grant(BankDepositReward("100%", CurrencySet{Currency::Stars(25)}));
    EXPECT_EQ(world.Stars->Value(), 25u);
    EXPECT_EQ(world.TheBank().OpenedDepositsCount(), 3u);

    // A name outside the table is never reached in the walk, so no row is tried and the tickets
    // stay credited.
    world.Grant(BankDepositReward("Unknown", CurrencySet{Currency::Tickets(4)}));
    EXPECT_EQ(world.TicketsCount->Value(), 4u);

    // The row is free this time, but Open refuses without server time. The 10 tickets join the 4
    // already there.
    world.Clock->SetAvailable(false);
    world.Grant(BankDepositReward("10%", CurrencySet{Currency::Tickets(10)}));
    EXPECT_EQ(world.TicketsCount->Value(), 14u);
    EXPECT_EQ(world.TheBank().GetOpenedDeposit("10%"), nullptr);
}

TEST(BankTest, SaveAndLoadKeepEveryDepositWithItsStartToTheSecond) {
    BankWorld world;
    world.Coins->Set(BigNumber(1000));
    world.TicketsCount->Set(9);
    world.Processor().Open("50%", CurrencySet{Currency::Coins(300u), Currency::Tickets(4)});
    // Sets the two starts ten seconds apart, so that a mixed-up or rounded stamp would show.
    world.Clock->Advance(10s);
    world.Processor().Open("10%", CurrencySet{Currency::Tickets(5)});
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(*world.Save);
    EXPECT_EQ(save["Bank"]["CountOfDepositsOpenedInAllGames"], 2);
    ASSERT_EQ(save["Bank"]["Deposits"].size(), 2u);
    EXPECT_EQ(save["Bank"]["Deposits"][0]["Conditions"], "50%");
    EXPECT_EQ(save["Bank"]["Deposits"][0]["StartTimeStamp"], Now);
    EXPECT_EQ(save["Bank"]["Deposits"][0]["Coins"]["Value"], 300.0);
    EXPECT_EQ(save["Bank"]["Deposits"][0]["Tickets"], 4);
    EXPECT_EQ(save["Bank"]["Deposits"][1]["StartTimeStamp"], Now + 10);

    BankWorld loaded;
    // A new world starts at Now, so its clock is moved to the moment of saving; the first deposit
    // has then run for 10 seconds.
    loaded.Clock->SetUnixSeconds(Now + 10);
    SaveSystem::testing::LoadInto(*loaded.Save, save);
    ASSERT_EQ(loaded.TheBank().OpenedDepositsCount(), 2u);
    EXPECT_EQ(loaded.TheBank().GetOpenedDeposit("50%")->GetRemainTime(), 24h - 10s);
    EXPECT_EQ(loaded.TheBank().GetAllOpenedDeposits()[1]->Conditions(), "10%");
    // Loading a deposit does not touch the balances: its 300 coins were taken when it was opened.
    EXPECT_DOUBLE_EQ(loaded.CoinsValue(), 0);
    // Saving what was loaded gives the same JSON, so repeated saving and loading changes nothing.
    EXPECT_EQ(SaveSystem::testing::SaveOf(*loaded.Save), save);
}

TEST(BankTest, ASaveNamingARemovedRowRefundsThatDeposit) {
    BankWorld world;
    // "30%" stands in the table but is inactive, so its deposit cannot be resumed; "10%" is active
    // and can.
    SaveSystem::Json save = {{"Bank",
                              {{"CountOfDepositsOpenedInAllGames", 3},
                               {"Deposits",
                                {{{"Conditions", "30%"},
                                  {"StartTimeStamp", Now},
                                  {"Coins", {{"Value", 500.0}}},
                                  {"Stars", 4},
                                  {"Tickets", 0}},
                                 {{"Conditions", "10%"},
                                  {"StartTimeStamp", Now},
                                  {"Coins", {{"Value", 0.0}}},
                                  {"Stars", 0},
                                  {"Tickets", 10}}}}}}};
    SaveSystem::testing::LoadInto(*world.Save, save);
    // The refund is the bare amount: 500 coins and 4 stars, without the profit of the row.
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 500);
    EXPECT_EQ(world.Stars->Value(), 4u);
    ASSERT_EQ(world.TheBank().OpenedDepositsCount(), 1u);
    EXPECT_EQ(world.TheBank().GetAllOpenedDeposits()[0]->Conditions(), "10%");
    // The count comes from the save as it is; neither resuming nor refunding a deposit counts as
    // opening one.
    EXPECT_EQ(world.Container.Resolve<BankStatistics>()->CountOfDepositsOpenedInAllGames, 3u);
}

TEST(BankTest, ADamagedOrMissingRecordLoadsAnEmptyBank) {
    BankWorld world;
    world.TicketsCount->Set(10);
    world.Processor().Open("10%", CurrencySet{Currency::Tickets(10)});
    // A text where the record should be leaves no deposits behind, not even the one opened above.
    SaveSystem::testing::LoadInto(*world.Save, SaveSystem::Json{{"Bank", "damaged"}});
    EXPECT_EQ(world.TheBank().OpenedDepositsCount(), 0u);
    SaveSystem::testing::LoadInto(
        *world.Save,
        SaveSystem::Json{{"Bank", {{"Deposits", {{{"Conditions", "10%"}, {"StartTimeStamp", 1e300}}}}}}});
    // The stamp does not fit a 64-bit integer. Whether the deposit is dropped or kept is left
    // open; loading must merely get through and not make more than one.
    EXPECT_LE(world.TheBank().OpenedDepositsCount(), 1u);
}

// Stars and tickets are taken as JSON, not as numbers, so that a case can pass true or 1.5 in
// their place.
SaveSystem::Json DepositOf(const std::string& row, double coins, const SaveSystem::Json& stars,
                           const SaveSystem::Json& tickets) {
    return {{"Conditions", row},
            {"StartTimeStamp", Now},
            {"Coins", {{"Value", coins}}},
            {"Stars", stars},
            {"Tickets", tickets}};
}

TEST(BankTest, CopiesOfADepositLoadAsOneAndPayNothingBack) {
    BankWorld world;
    SaveSystem::Json deposits = SaveSystem::Json::array();
    // The first copy takes the row and the other 999 are refused because it is held. Were they
    // refunded like deposits of a removed row, the balance would grow by 999 times 300 coins.
    for (int i = 0; i < 1000; ++i) {
        deposits.push_back(DepositOf("50%", 300.0, 4, 2));
    }
    // Comes after the copies to show that a refused deposit does not stop the ones behind it from
    // loading.
    deposits.push_back(DepositOf("10%", 0.0, 0, 7));
    SaveSystem::testing::LoadInto(*world.Save, SaveSystem::Json{{"Bank", {{"Deposits", deposits}}}});
    ASSERT_EQ(world.TheBank().OpenedDepositsCount(), 2u);
    EXPECT_EQ(world.TheBank().GetAllOpenedDeposits()[0]->Conditions(), "50%");
    EXPECT_EQ(world.TheBank().GetAllOpenedDeposits()[1]->Conditions(), "10%");
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 0);
    EXPECT_EQ(world.Stars->Value(), 0u);
    EXPECT_EQ(world.TicketsCount->Value(), 0u);
}

// Three outcomes are told apart: no Held means the save is refused as a whole, Held with three
// zeros means it loads without a deposit, and other values mean it loads with a deposit of exactly
// those amounts.
struct BadDepositCase {
    const char* Name;
    SaveSystem::Json Deposit;
    // Coins, stars and tickets the loaded deposit holds; none when no deposit loads.
    std::optional<std::array<double, 3>> Held;
};

class BankBadDepositTest : public ::testing::TestWithParam<BadDepositCase> {};

// No deposit holds what no deposit could have been opened with, and a count is a whole number:
// anything else is damage, so the older file loads.
TEST_P(BankBadDepositTest, LoadsOnlyWhatADepositCanHold) {
    BankWorld world;
    const SaveSystem::Json save = {{"Bank", {{"Deposits", {GetParam().Deposit}}}}};
    // Only CanLoad is asked here: a refused save is not loaded into the bank at all.
    if (!GetParam().Held) {
        EXPECT_FALSE(world.Save->CanLoad(SaveSystem::JsonReadValueContainer(save)));
        return;
    }
    ASSERT_TRUE(world.Save->CanLoad(SaveSystem::JsonReadValueContainer(save)));
    SaveSystem::testing::LoadInto(*world.Save, save);
    const auto held = *GetParam().Held;
    // With nothing left to hold there must be no deposit at all, rather than an empty one
    // occupying the row.
    if (held == std::array<double, 3>{}) {
        EXPECT_EQ(world.TheBank().OpenedDepositsCount(), 0u);
    } else {
        ASSERT_EQ(world.TheBank().OpenedDepositsCount(), 1u);
        const CurrencySet& values = world.TheBank().GetAllOpenedDeposits()[0]->GetValues();
        EXPECT_EQ(values.Value(CurrencyType::Coins), held[0]);
        EXPECT_EQ(values.Value(CurrencyType::Stars), held[1]);
        EXPECT_EQ(values.Value(CurrencyType::Tickets), held[2]);
    }
    // Holds for both outcomes that load: negative or infinite coins must not reach the balance by
    // way of a refund.
    EXPECT_DOUBLE_EQ(world.CoinsValue(), 0);
}

// Coins that are negative or infinite count as none, and the rest of the deposit survives: -500
// coins beside 4 stars load as 4 stars. Stars or tickets that are no whole number refuse the save
// instead. The two stamp cases take the ends of the 64-bit range and leave out coins and tickets,
// which then read as 0. The names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Deposits, BankBadDepositTest,
    ::testing::Values(
        BadDepositCase{"NegativeCoinsBesideStars", DepositOf("50%", -500.0, 4, 0),
                       std::array<double, 3>{0, 4, 0}},
        BadDepositCase{"NegativeCoinsAlone", DepositOf("50%", -500.0, 0, 0), std::array<double, 3>{}},
        BadDepositCase{"InfiniteCoins", DepositOf("50%", std::numeric_limits<double>::infinity(), 0, 3),
                       std::array<double, 3>{0, 0, 3}},
        BadDepositCase{"NothingAtAll", DepositOf("50%", 0.0, 0, 0), std::array<double, 3>{}},
        BadDepositCase{"StarsAsTrue", DepositOf("50%", 0.0, true, 0), std::nullopt},
        BadDepositCase{"TicketsAsAFraction", DepositOf("50%", 0.0, 0, 1.5), std::nullopt},
        BadDepositCase{"StampBeforeTheClock",
                       {{"Conditions", "50%"}, {"StartTimeStamp", INT64_MIN}, {"Stars", 1}},
                       std::array<double, 3>{0, 1, 0}},
        BadDepositCase{"StampPastTheClock",
                       {{"Conditions", "50%"}, {"StartTimeStamp", INT64_MAX}, {"Stars", 1}},
                       std::array<double, 3>{0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The four cases cover each pairing of the two flags; the number kept follows HardMode alone.
struct NewLifeCase {
    bool HardMode;
    bool Bankrupt;
    std::size_t DepositsKept;
};

class BankNewLifeTest : public ::testing::TestWithParam<NewLifeCase> {};

TEST_P(BankNewLifeTest, OnlyAHardModeLifeKeepsTheDeposits) {
    BankWorld world;
    world.Stars->Set(10);
    world.Processor().Open("10%", CurrencySet{Currency::Stars(10)});
    // Lets part of the 30 minutes pass, so that a deposit restarted from the beginning would be
    // told from one that was kept.
    world.Clock->Advance(1min);
    world.Save->Restart({.HardMode = GetParam().HardMode, .Bankrupt = GetParam().Bankrupt});
    EXPECT_EQ(world.TheBank().OpenedDepositsCount(), GetParam().DepositsKept);
    // The 10 stars went into the deposit. A life that drops it does not pay them back, and one
    // that keeps it still holds them there.
    EXPECT_EQ(world.Stars->Value(), 0u);
    // The count runs over all lives, so a restart leaves it alone in each case.
    EXPECT_EQ(world.Container.Resolve<BankStatistics>()->CountOfDepositsOpenedInAllGames, 1u);
    if (GetParam().DepositsKept == 1) {
        // 30 minutes less the one that passed: a kept deposit keeps its original start.
        EXPECT_EQ(world.TheBank().GetOpenedDeposit("10%")->GetRemainTime(), 29min);
    }
}

INSTANTIATE_TEST_SUITE_P(Lives, BankNewLifeTest,
                         ::testing::Values(NewLifeCase{false, false, 0}, NewLifeCase{false, true, 0},
                                           NewLifeCase{true, false, 1}, NewLifeCase{true, true, 1}));

TEST(BankTest, EveryCurrencyOfADepositIsReportedAtOpeningAndAtCollection) {
    BankWorld world;
    world.Coins->Set(BigNumber(1000));
    world.TicketsCount->Set(5);
    world.Processor().Open("50%", CurrencySet{Currency::Coins(100u), Currency::Tickets(2)});
    world.Clock->Advance(24h);
    world.Processor().Close("50%");
    // The property comes first and at the opening alone, already with the new count. Then each
    // currency has its own line, coins before tickets, and the same pair comes again at the
    // collection with the other status.
    EXPECT_EQ(world.Reporter->Lines, (std::vector<std::string>{
                                         "prop bank_deposit=1",
                                         "Bank Type=money Status=put Deposit=1 day",
                                         "Bank Type=ticket Status=put Deposit=1 day",
                                         "Bank Type=money Status=take Deposit=1 day",
                                         "Bank Type=ticket Status=take Deposit=1 day",
                                     }));
}

// Covers each unit and its singular: one hour is "1hr" and 24h is "1 day", while 12h stays in
// hours because it holds no full day.
TEST(BankTest, DurationTextsOfTheRows) {
    EXPECT_EQ(DurationText(30min), "30min");
    EXPECT_EQ(DurationText(1h), "1hr");
    EXPECT_EQ(DurationText(3h), "3hrs");
    EXPECT_EQ(DurationText(12h), "12hrs");
    EXPECT_EQ(DurationText(24h), "1 day");
    EXPECT_EQ(DurationText(168h), "7 days");
    EXPECT_EQ(DurationText(240h), "10 days");
}

TEST(BankTest, TheSecondToFifthDepositEverSendAMilestoneOnlyToUSPlayers) {
    for (const bool us : {true, false}) {
        BankWorld world;
        world.Region->US = us;
        world.Container.Resolve<BankStatistics>()->CountOfDepositsOpenedInAllGames = 0;
        world.TicketsCount->Set(100);
        // Six rounds reach past both ends of the range: counts 1 and 6 send nothing, 2 to 5 send
        // one milestone each. Each deposit is collected before the next, since the row holds one
        // at a time.
        for (int i = 0; i < 6; ++i) {
            world.Processor().Open("100%", CurrencySet{Currency::Tickets(1)});
            world.Clock->Advance(72h);
            world.Processor().Close("100%");
        }
        // Outside the US the same six deposits are opened and counted, yet no line may appear.
        const std::vector<std::string> expected =
            us ? std::vector<std::string>{"bank2", "bank3", "bank4", "bank5"} : std::vector<std::string>{};
        EXPECT_EQ(world.AppsFlyer->Lines, expected);
    }
}

TEST(BankTest, ADepositRewardPrintsItsRateAndEveryAmount) {
    BankWorld world;
    // Takes the first formatter that accepts the reward, so the test goes through Accept before
    // Print. The style "Goals" is accepted because the installer sets none.
    const auto print = [&world](const BankDepositReward& reward) {
        for (const auto& formatter : world.Container.ResolveAll<RewardSystem::IRewardFormatter>()) {
            if (formatter->Accept(reward, "Goals")) {
                return formatter->Print(reward, "Goals");
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(print(BankDepositReward("100%", CurrencySet{Currency::Stars(25)})),
              "<nobr>25 ★</nobr> deposit at 100%");
    // The set names tickets first, but the text puts coins first, because Print goes through the
    // currencies in its own order.
    EXPECT_EQ(print(BankDepositReward("10%", CurrencySet{Currency::Tickets(3), Currency::Coins(500u)})),
              "<nobr>500 <sprite name=coin></nobr> <nobr>3 ⊡</nobr> deposit at 10%");
    // The bank has no such row, so the rate is left out and the text ends in a blank; the amounts
    // still print.
    EXPECT_EQ(print(BankDepositReward("Gone", CurrencySet{Currency::Tickets(3)})),
              "<nobr>3 ⊡</nobr> deposit at ");
}

TEST(BankTest, AMarkerShowsWhileAFinishedDepositWaits) {
    BankWorld world;
    world.Stars->Set(10);
    // Resolved by its interface, it has to be the same object as the bank behind the processor; a
    // second bank would never see the deposit.
    const auto markers = world.Container.Resolve<GameView::IBankMarkersInfo>();
    world.Processor().Open("10%", CurrencySet{Currency::Stars(10)});
    EXPECT_FALSE(markers->HasFinishedDeposits());
    world.Clock->Advance(30min);
    EXPECT_TRUE(markers->HasFinishedDeposits());
    // The marker goes out with the collection and not by time: a finished deposit keeps it lit
    // until it is taken.
    world.Processor().Close("10%");
    EXPECT_FALSE(markers->HasFinishedDeposits());
}

TEST(BankTest, EveryCurrencyStaysAvailableWithTheInstalledMaximum) {
    BankWorld world;
    world.TicketsCount->Set(100);
    // Three rows with tickets at once, the number the second controller below allows.
    for (const char* row : {"10%", "20%", "50%"}) {
        world.Processor().Open(row, CurrencySet{Currency::Tickets(10)});
    }
    EXPECT_TRUE(world.Container.Resolve<CurrencyController>()->IsCurrencyAvailable(CurrencyType::Tickets));
    // Three open deposits with tickets reach a limit of 3, so a fourth is not offered. The
    // installed controller sees the same three and is far from its limit.
    CurrencyController one(world.Container.Resolve<Bank>(), 3);
    EXPECT_FALSE(one.IsCurrencyAvailable(CurrencyType::Tickets));
    // Deposits are counted per currency, so the limit reached for tickets leaves coins open.
    EXPECT_TRUE(one.IsCurrencyAvailable(CurrencyType::Coins));
}

}  // namespace
}  // namespace BankSystem

/*
 * Checks the amounts, grants, reports and dialogs of the two-cards rewards, with small fakes for
 * the services around them. The Rewards fixture joins a fixed job income with a set of active
 * boosters that a test can fill at any time, so the same objects can be tried unboosted and
 * boosted. Grants are checked through the balances they end up in. The dialog test runs a real
 * DialogManager, whose factory and presenter record what was made and shown. Elsewhere the
 * optional services are passed as null, which also shows that the processors work without them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "minigames/testing/CardsReporter.h"
#include "minigames/testing/CardsWorld.h"
#include "minigames/twocards/TwoCardsRewards.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/ITicketsRewardDialog.h"

namespace TwoCardIntegration {
namespace {

using ProjectUtils::BigNumber;

// A booster is active while its name is in the set; the time left and added durations play no part
// in these tests.
class Boosters final : public GameView::IBoosterTimeManager {
public:
    bool IsActive(std::string_view name) const override { return Active.count(std::string(name)) > 0; }
    platform::TimeSpan GetTimeRemain(std::string_view) const override { return {}; }
    void AddDuration(std::string_view, platform::TimeSpan, bool) override {}
    std::set<std::string> Active;
};

// Uses the same minimum of 5000 and multiplier of 5 as the coins installer, so the expected
// amounts match the wired game.
struct Rewards {
    explicit Rewards(double jobIncome)
        : Calculator(std::make_shared<CoinsRewardCalculator>([jobIncome] { return BigNumber(jobIncome); },
                                                             BigNumber(5000), 5.0)) {}
    // Shared with RewardBooster, so a name inserted later takes effect without building the
    // fixture again.
    std::shared_ptr<Boosters> Active = std::make_shared<Boosters>();
    std::shared_ptr<RewardBooster> Booster =
        std::make_shared<RewardBooster>(di::Optional<GameView::IBoosterTimeManager>(Active));
    std::shared_ptr<CoinsRewardCalculator> Calculator;
    // Declared last because members are initialized in order of declaration, and this one copies
    // Booster and Calculator.
    RewardProvider Provider{Booster, Calculator};
};

TEST(TwoCardsRewardsTest, TheRewardsFollowTheJobIncomeAndTheTenfoldBooster) {
    // An income of 800 lies below the minimum (4000 is raised to 5000), 1000 meets it exactly and
    // 3000 passes it with 15000. The boosted rows are ten times the others, minimum included.
    const struct {
        double Income;
        bool Boosted;
        double Coins;
        std::uint32_t Stars;
        std::uint32_t Tickets;
    } cases[] = {
        {800, false, 5000, 1, 5},   {800, true, 50000, 10, 50},   {1000, false, 5000, 1, 5},
        {3000, false, 15000, 1, 5}, {3000, true, 150000, 10, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Income << (c.Boosted ? " boosted" : ""));
        Rewards rewards(c.Income);
        if (c.Boosted) {
            rewards.Active->Active.insert("TwoCardsX10");
        }
        const auto coins = rewards.Provider.GetReward("TwoCardsCoins");
        EXPECT_EQ(coins.IsBoosted, c.Boosted);
        EXPECT_EQ(RewardSystem::RewardAs<RewardSystem::CoinsReward>(coins.Reward)->Value(),
                  BigNumber(c.Coins));
        EXPECT_EQ(RewardSystem::RewardAs<RewardSystem::StarsReward>(
                      rewards.Provider.GetReward("TwoCardsStars").Reward)
                      ->Count(),
                  c.Stars);
        EXPECT_EQ(RewardSystem::RewardAs<RewardSystem::TicketsReward>(
                      rewards.Provider.GetReward("TwoCardsTickets").Reward)
                      ->Count(),
                  c.Tickets);
        // The car game pays its car, never boosted.
        const auto car = rewards.Provider.GetReward("TwoCardsCar");
        // In the boosted rows the booster is active here, so this covers the exclusion of the car
        // and not just the plain case.
        EXPECT_FALSE(car.IsBoosted);
        EXPECT_NE(RewardSystem::RewardAs<RewardSystem::EmptyReward>(car.Reward), nullptr);

        auto balance = std::make_shared<GameCore::Balance>();
        // Built with the provider's own calculator and booster, so the coins granted have to equal
        // the coins described above.
        RewardCoinsProcessor processor(balance, nullptr, nullptr, rewards.Calculator, rewards.Booster);
        processor.OnReward();
        EXPECT_EQ(balance->Value(), BigNumber(c.Coins));
    }
}

TEST(TwoCardsRewardsTest, StarsAndTicketsAreGrantedForTheCardsGameAndTheirGamesReported) {
    // Stars and tickets do not depend on income, so zero will do.
    Rewards rewards(0);
    rewards.Active->Active.insert("TwoCardsX10");
    auto starsBalance = std::make_shared<MetaIntegration::StarsBalance>();
    auto stars = std::make_shared<MiniGames::Testing::BalanceStars>(starsBalance);
    RewardStarsProcessor(stars, rewards.Booster, nullptr).OnReward();
    // 1 star * 10; the tickets below come to 5 * 10 = 50.
    EXPECT_EQ(starsBalance->Value(), 10u);
    EXPECT_EQ(stars->Actions, (std::vector<std::string>{"CardsGame"}));
    auto ticketsBalance = std::make_shared<Tickets::TicketsBalance>();
    auto tickets = std::make_shared<MiniGames::Testing::BalanceTickets>(ticketsBalance);
    RewardTicketsProcessor(tickets, nullptr, nullptr, rewards.Booster).OnReward();
    EXPECT_EQ(ticketsBalance->Value(), 50u);

    auto reporter = std::make_shared<MiniGames::Testing::CardsReporter>();
    StatisticsReporter statistics{di::Optional<Statistics::IReporter>(reporter)};
    statistics.OnGameFinished("TwoCardsStars", true);
    // A lost game is reported too, with a false result.
    statistics.OnGameFinished("TwoCardsTickets", false);
    statistics.OnGameFinished("TwoCardsCoins", true);
    statistics.OnGameFinished("TwoCardsCar", true);
    // The coins and car games add no event. ASSERT stops the test on a mismatch, since the
    // indexing below needs both entries.
    ASSERT_EQ(reporter->Events.size(), 2u);
    EXPECT_EQ(reporter->Events[0].Name, "cards_stars");
    EXPECT_TRUE(std::get<bool>(reporter->Events[0].Values.At("Result")));
    EXPECT_EQ(reporter->Events[1].Name, "cards_tickets");
    EXPECT_FALSE(std::get<bool>(reporter->Events[1].Values.At("Result")));
}

// Its counts show whether the processor reached the dialog and which number it passed.
class RecordingTicketsDialog final : public engine::Behaviour, public GameView::ITicketsRewardDialog {
public:
    void SetTicketsCount(std::uint32_t ticketsCount) override { Counts.push_back(ticketsCount); }
    std::vector<std::uint32_t> Counts;
};

// Claims to be available and never animating, and keeps the panels from Open and Push in one list,
// so the test need not care which of the two is called.
class ShownPanels final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return !Panels.empty(); }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject* panel, GameView::StartInstruction) override { Panels.push_back(panel); }
    void Push(engine::GameObject* panel, GameView::StartInstruction) override { Panels.push_back(panel); }
    void Close() override {}
    void Clear() override {}
    std::vector<engine::GameObject*> Panels;
};

// Makes the named panel, with the tickets part or without it.
class PanelFactory final : public GameView::DialogManager::IDialogFactory {
public:
    explicit PanelFactory(engine::Engine& engine) : m_Engine(engine) {}
    engine::GameObject* Create(std::string_view name) override {
        Names.emplace_back(name);
        engine::GameObject* panel = m_Engine.GetScenes().GetActiveScene().CreateObject(std::string(name));
        // Without this component the panel has no ITicketsRewardDialog for the processor to fill
        // in.
        if (WithTicketsPart) {
            Dialog = panel->AddComponent<RecordingTicketsDialog>();
        }
        return panel;
    }
    bool WithTicketsPart = true;
    // The dialog made last; a panel created without the tickets part leaves it unchanged.
    RecordingTicketsDialog* Dialog = nullptr;
    std::vector<std::string> Names;

private:
    engine::Engine& m_Engine;
};

TEST(TwoCardsRewardsTest, ATicketsWinOpensTheRewardTicketsDialogWithTheCountPaid) {
    engine::Engine engine;
    // The factory creates its panels in the active scene, so one has to be loaded first.
    engine.GetScenes().Register("Game", [](engine::Scene&) {});
    engine.GetScenes().Load("Game");
    auto presenter = std::make_shared<ShownPanels>();
    auto factory = std::make_shared<PanelFactory>(engine);
    auto dialogs = std::make_shared<GameView::DialogManager>(presenter, factory);

    Rewards rewards(0);
    auto ticketsBalance = std::make_shared<Tickets::TicketsBalance>();
    auto tickets = std::make_shared<MiniGames::Testing::BalanceTickets>(ticketsBalance);
    RewardTicketsProcessor processor(tickets, nullptr, di::Optional<GameView::DialogManager>(dialogs),
                                     rewards.Booster);
    processor.OnReward();
    EXPECT_EQ(ticketsBalance->Value(), 5u);
    EXPECT_EQ(factory->Names, std::vector<std::string>{"RewardTickets"});
    ASSERT_EQ(presenter->Panels.size(), 1u);
    // Guards the dereference below.
    ASSERT_NE(factory->Dialog, nullptr);
    EXPECT_EQ(factory->Dialog->Counts, std::vector<std::uint32_t>{5});

    rewards.Active->Active.insert("TwoCardsX10");
    processor.OnReward();
    EXPECT_EQ(ticketsBalance->Value(), 55u);
    // The second win made a new panel with a dialog of its own, so the list holds 50 alone and not
    // 5 and 50.
    EXPECT_EQ(factory->Dialog->Counts, std::vector<std::uint32_t>{50});

    // A panel without its tickets part still opens, and the tickets are paid all the same.
    factory->WithTicketsPart = false;
    // The booster is still on: 55 + 50 = 105.
    processor.OnReward();
    EXPECT_EQ(ticketsBalance->Value(), 105u);
    EXPECT_EQ(presenter->Panels.size(), 3u);
}

}  // namespace
}  // namespace TwoCardIntegration

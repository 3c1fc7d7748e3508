/*
 * Checks the catalogue as a whole: its order, the way game notifications reach its counters, and
 * the way its tasks read their sources. The fixture supplies sources backed by its own plain
 * fields, so a test builds the catalogue first and then changes a field to move the game on. Event
 * tests connect reporters to the builder's events, send notifications through the dispatchers and
 * read the counter or the goal's progress. Progress is written as reached and target, and the
 * reached part may exceed the target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/items/IItem.h"
#include "economy/bank/BankDispatcher.h"
#include "economy/model/BusinessDispatcher.h"
#include "minigames/guesscard/GameDispatcher.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "tutorial/goals/EventReporters.h"
#include "tutorial/goals/GoalsBuilder.h"
#include "util/random/Random.h"

namespace GoalsSystem {
namespace {

// The tasks hold this object through a pointer to const, while the tests keep a mutable one and
// set the public fields between checks. The two queries by quest name ignore the name and answer
// from the counts.
class FakeQuests final : public IQuestsProgress {
public:
    bool IsSpacePortBuilt() const override { return SpacePort; }
    std::uint32_t GetCompletedQuestsCount() const override { return Completed; }
    std::uint32_t GetUpgradedQuestsCount() const override { return Upgraded; }
    bool IsCompleted(std::string_view) const override { return Completed > 0; }
    bool IsUpgraded(std::string_view) const override { return Upgraded > 0; }
    bool IsMetaCompleted() const override { return MetaCompleted; }
    bool SpacePort = false;
    std::uint32_t Completed = 0;
    std::uint32_t Upgraded = 0;
    bool MetaCompleted = false;
};

// Collected is public so that a test can collect an item after the builder has received it.
class FakeItem final : public GameCollection::ICollectionItem {
public:
    explicit FakeItem(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    bool IsCollected() const override { return Collected; }
    bool Collected = false;

private:
    std::string m_Name;
};

// The category has to be the one CoreItemsEventsReporter handles, which a test below checks to be
// "Job".
class JobItem final : public GameCore::IItem {
public:
    explicit JobItem(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category = "Job";
};

// The lambdas in Sources capture this, so a builder made from them has to be used while the
// fixture is alive. That holds for locals of a test body and for members of a derived fixture.
struct CatalogueFixture : testing::Test {
    // Each call appends eight more houses to Houses, so the indices 0 to 7 match a builder's
    // houses only when it is the first one built. Cars, UpgradedCars and BestBalance stay empty,
    // which also exercises the fallback for the balance.
    GoalsSources Sources(bool houses = true) {
        GoalsSources sources;
        sources.IsTutorialRunning = [this] { return TutorialRunning; };
        sources.IsBoosterUnlimited = [this](std::string_view name) {
            return Unlimited.contains(std::string(name));
        };
        sources.IsBusinessBought = [this](std::string_view name) {
            return Bought.contains(std::string(name));
        };
        // Exact equality is enough here, as the tests ask about the last job only; a real source
        // must also accept later jobs.
        sources.IsJobReached = [this](std::string_view name) { return name == BestJob; };
        for (int i = 0; i < 8; ++i) {
            // The names run from HouseCollection1 to HouseCollection8, the same as the house goals
            // and their item rewards.
            auto house = std::make_shared<FakeItem>("HouseCollection" + std::to_string(i + 1));
            Houses.push_back(house);
            sources.Houses.push_back(house);
        }
        sources.Quests = Quests;
        sources.HouseCollectionAvailable = houses;
        return sources;
    }
    std::vector<std::string> NamesOf(const GoalsBuilder& builder) const {
        std::vector<std::string> names;
        for (const auto& goal : builder.GetGoals()) {
            names.push_back(goal->Name());
        }
        return names;
    }
    // Gives null for an unknown name. The tests use the result directly, so the name must be one
    // the catalogue holds.
    GoalPtr Find(const GoalsBuilder& builder, std::string_view name) const {
        for (const auto& goal : builder.GetGoals()) {
            if (goal->Name() == name) {
                return goal;
            }
        }
        return nullptr;
    }

    bool TutorialRunning = false;
    std::set<std::string> Unlimited;
    std::set<std::string> Bought;
    // Empty means that no job has been reached yet.
    std::string BestJob;
    std::vector<std::shared_ptr<FakeItem>> Houses;
    // Created with the fixture and shared with each builder, so setting a field changes what
    // existing goals report.
    std::shared_ptr<FakeQuests> Quests = std::make_shared<FakeQuests>();
};

// Pins the exact order, so adding, removing or moving a call in CreateGoals means updating these
// lists as well.
TEST_F(CatalogueFixture, TheCatalogueHoldsItsGoalsAndEventsInOrder) {
    const std::vector<std::string> expected = {"Goal7",
                                               "Goal24",
                                               "Goal8",
                                               "Goal2",
                                               "Goal3",
                                               "Goal4",
                                               "Goal5",
                                               "Goal25",
                                               "Goal6",
                                               "Goal9",
                                               "Goal10",
                                               "Goal11",
                                               "Goal12",
                                               "Goal26",
                                               "Goal13",
                                               "Goal14",
                                               "Goal15",
                                               "Goal16",
                                               "Goal27",
                                               "Goal18",
                                               "Goal19",
                                               "Goal28",
                                               "Goal29",
                                               "Goal30",
                                               "Goal31",
                                               "Goal32",
                                               "Goal33",
                                               "Goal34",
                                               "Goal35",
                                               "Goal36",
                                               "Goal37",
                                               "Goal38",
                                               "Goal39",
                                               "GlobalGoal2",
                                               "GlobalGoal4",
                                               "GlobalGoal3",
                                               "FinalGoal",
                                               "HouseCollection1",
                                               "HouseCollection2",
                                               "HouseCollection3",
                                               "HouseCollection4",
                                               "HouseCollection5",
                                               "HouseCollection6",
                                               "HouseCollection7",
                                               "HouseCollection8",
                                               "UpgradeExterior"};
    GoalsBuilder builder(Sources());
    EXPECT_EQ(NamesOf(builder), expected);

    // Full names are compared because the nine core item events share one name and differ only in
    // the item appended to it. UpgradeAnyBusiness and BuyAnyBusinessManager appear once each,
    // although two goals count each of them.
    std::vector<std::string> events;
    for (const auto& event : builder.GetEvents()) {
        events.push_back(event->GetFullName());
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "OpenDeposit", "ActivateCoreItemJob2.5", "UpgradeAnyBusiness", "WinInCardsGame",
                  "BuyAnyBusinessManager", "ActivateCoreItemJob3.5", "ActivateCoreItemJob4.8",
                  "ActivateCoreItemJob5.8", "ActivateCoreItemAdditionalJob5.5", "ActivateCoreItemJob6.4",
                  "ActivateCoreItemAdditionalJob6.8", "ActivateCoreItemJob7.4", "ActivateCoreItemJob7.9",
                  "SlotsSpin", "FinishDeckInGuessCardCoinsGame", "FinishDeckInGuessCardTicketsGame",
                  "WinInTicketsTwoCardsGame", "WinInStarsTwoCardsGame"}));

    // Turning the house collection off drops one goal and leaves the order of the rest as it was.
    // The HouseCollection goals stay in the list.
    auto without = expected;
    std::erase(without, "GlobalGoal3");
    EXPECT_EQ(NamesOf(GoalsBuilder(Sources(false))), without);
}

// Follows one shared counter through two goals with different targets, and checks that the
// tutorial gate is asked at the time of each upgrade.
TEST_F(CatalogueFixture, BusinessUpgradesCountOutsideStagesAndServeBothGoals) {
    GoalsBuilder builder(Sources());
    BusinessSystem::BusinessDispatcher dispatcher;
    dispatcher.AddHandler(
        std::make_shared<UpgradeAnyBusinessEventReporter>(builder.GetEvent("UpgradeAnyBusiness")));
    dispatcher.AddHandler(
        std::make_shared<BuyAnyBusinessManagerEventReporter>(builder.GetEvent("BuyAnyBusinessManager")));

    // These three upgrades are discarded, not held back until the tutorial ends: the counter below
    // reads 10, not 13.
    TutorialRunning = true;
    for (int i = 0; i < 3; ++i) {
        dispatcher.OnBusinessUpgraded("business_1", 1, false);
    }
    TutorialRunning = false;
    // The last argument alternates, which shows that upgrades count with either value of it.
    for (int i = 0; i < 10; ++i) {
        dispatcher.OnBusinessUpgraded("business_1", static_cast<std::uint32_t>(i), i % 2 == 0);
    }
    // Neither of these notifications is the purchase of a business manager, so the manager counter
    // has to stay at 0.
    dispatcher.OnMegaManagerBought("business_1");
    dispatcher.OnAutoCollectBought();

    EXPECT_EQ(builder.GetEvent("UpgradeAnyBusiness")->Counter(), 10U);
    EXPECT_TRUE(Find(builder, "Goal3")->HasReward());
    EXPECT_TRUE(Find(builder, "Goal10")->HasReward());
    // The reached part is not capped at the target: all ten upgrades show against the five that
    // Goal3 needs.
    EXPECT_EQ(Find(builder, "Goal3")->GetTask()->GetProgress(), (Progress{10, 5}));
    EXPECT_EQ(builder.GetEvent("BuyAnyBusinessManager")->Counter(), 0U);
}

// The booster becomes unlimited after the catalogue is built, so this fails if the answer is read
// once and stored.
TEST_F(CatalogueFixture, ManagerGoalsCannotBeDoneWhileTheBusinessBoosterIsUnlimited) {
    GoalsBuilder builder(Sources());
    EXPECT_TRUE(Find(builder, "Goal5")->CouldBeCompleted());
    Unlimited.insert("Business");
    EXPECT_FALSE(Find(builder, "Goal5")->CouldBeCompleted());
    // Goal11 gets its answer from the event it shares with Goal5.
    EXPECT_FALSE(Find(builder, "Goal11")->CouldBeCompleted());
    // Goal3 counts an event created without a possibility test, so the booster does not affect it.
    EXPECT_TRUE(Find(builder, "Goal3")->CouldBeCompleted());
}

TEST_F(CatalogueFixture, DepositsSpinsAndJobsCountThroughTheirReporters) {
    GoalsBuilder builder(Sources());
    BankSystem::BankDispatcher bank({std::make_shared<BankEventReporter>(builder.GetEvent("OpenDeposit"))});
    // An empty deposit will do, since the test is only about how many times the bank reports an
    // opening.
    const BankSystem::Deposit deposit(nullptr, BankSystem::CurrencySet{}, nullptr);
    for (int i = 0; i < 3; ++i) {
        bank.OnOpened(deposit);
    }
    // Closing a deposit must not count, so progress stays at the three openings against a target
    // of 2.
    bank.OnClosed(deposit);
    EXPECT_EQ(Find(builder, "Goal24")->GetTask()->GetProgress(), (Progress{3, 2}));
    EXPECT_TRUE(Find(builder, "Goal24")->GetTask()->IsCompleted());

    SlotsIntegration::SlotsDispatcher slots;
    SlotsSpinEventReporter spins(builder.GetEvent("SlotsSpin"));
    slots.AddHandler(&spins);
    // A bet and the reward that follows it belong to one spin, so together they move the counter
    // by 1.
    slots.OnBet(ProjectUtils::BigNumber(100.0));
    slots.OnReward(false, nullptr);
    EXPECT_EQ(Find(builder, "HouseCollection1")->GetTask()->GetProgress(), (Progress{1, 15000}));

    CoreItemsEventsReporter jobs;
    // The reporter needs all the events of this name, because each one waits for a different item.
    // GetEvent would supply the Job2.5 event alone.
    for (const auto& event : builder.GetEvents("ActivateCoreItem")) {
        jobs.AddEvent(event);
    }
    EXPECT_EQ(jobs.Category(), "Job");
    const auto take = [&jobs](const std::string& name) { jobs.Activate(std::make_shared<JobItem>(name)); };
    // The same job counts each time it is taken, while Job2.6 matches no event of the catalogue.
    // Goal2 therefore reads 2 of 1.
    take("Job2.5");
    take("Job2.5");
    take("Job2.6");
    EXPECT_EQ(Find(builder, "Goal2")->GetTask()->GetProgress(), (Progress{2, 1}));

    // The two goals for the last job need separate steps: the activation feeds the event of
    // GlobalGoal2, and BestJob answers the lookup of HouseCollection6.
    take("Job7.9");
    BestJob = "Job7.9";
    EXPECT_TRUE(Find(builder, "GlobalGoal2")->HasReward());
    EXPECT_TRUE(Find(builder, "HouseCollection6")->HasReward());
}

// One win can count for two events, since the general event listens to three games and the tickets
// and stars events to one game each.
TEST_F(CatalogueFixture, WonTwoCardsGamesCountForTheEventsOfTheirGames) {
    GoalsBuilder builder(Sources());
    MiniGames::Cards::CardsEventsDispatcher cards;
    cards.AddHandler(std::make_shared<WinCardsEventReporter>(
        builder.GetEvent("WinInCardsGame"),
        std::vector<std::string>{"TwoCardsCoins", "TwoCardsTickets", "TwoCardsStars"}));
    cards.AddHandler(std::make_shared<WinCardsEventReporter>(builder.GetEvent("WinInTicketsTwoCardsGame"),
                                                             std::vector<std::string>{"TwoCardsTickets"}));
    cards.AddHandler(std::make_shared<WinCardsEventReporter>(builder.GetEvent("WinInStarsTwoCardsGame"),
                                                             std::vector<std::string>{"TwoCardsStars"}));

    // Starting a game, opening a card and losing must all leave the counters alone, for the listed
    // games as well as the car game.
    for (const std::string_view game : {"TwoCardsCoins", "TwoCardsTickets", "TwoCardsStars", "TwoCardsCar"}) {
        cards.OnGameStarted(game);
        cards.OnCardOpened(game, true);
        cards.OnGameFinished(game, false);
    }
    EXPECT_EQ(builder.GetEvent("WinInCardsGame")->Counter(), 0U);
    EXPECT_FALSE(Find(builder, "Goal4")->HasReward());

    // The wins that count are one with coins, one with tickets and two with stars. That makes 4
    // for the general event, 1 for tickets and 2 for stars.
    cards.OnGameFinished("TwoCardsCoins", true);
    EXPECT_EQ(Find(builder, "Goal4")->GetTask()->GetProgress(), (Progress{1, 2}));
    cards.OnGameFinished("TwoCardsTickets", true);
    cards.OnGameFinished("TwoCardsStars", true);
    cards.OnGameFinished("TwoCardsStars", true);
    // The car game is none of the three.
    cards.OnGameFinished("TwoCardsCar", true);

    EXPECT_EQ(builder.GetEvent("WinInCardsGame")->Counter(), 4U);
    EXPECT_TRUE(Find(builder, "Goal4")->HasReward());
    EXPECT_EQ(Find(builder, "HouseCollection4")->GetTask()->GetProgress(), (Progress{1, 15}));
    EXPECT_EQ(Find(builder, "HouseCollection5")->GetTask()->GetProgress(), (Progress{2, 15}));
}

// Both reporters feed the same event. Each sees two wins and one loss, so the counter ends at 4,
// and the loss adds nothing even though its game is a known one.
TEST_F(CatalogueFixture, AWinCardsReporterWithoutANameCountsEveryGame) {
    GoalsBuilder builder(Sources());
    const auto event = builder.GetEvent("WinInCardsGame");
    WinCardsEventReporter noName(event);
    WinCardsEventReporter emptyName(event, std::vector<std::string>{""});
    for (auto* reporter : {&noName, &emptyName}) {
        reporter->OnGameFinished("TwoCardsCar", true);
        reporter->OnGameFinished("Anything", true);
        reporter->OnGameFinished("TwoCardsCoins", false);
    }
    EXPECT_EQ(event->Counter(), 4U);
}

// Connects a deck and a reporter for each of two games. The reporters get the same deck objects
// the tests hold, so a card taken by a test is seen by the reporter.
struct FinishDeckFixture : CatalogueFixture {
    static std::shared_ptr<GuessCardMiniGame::Deck> MakeDeck(std::string name) {
        // Two cards: one of each colour.
        return std::make_shared<GuessCardMiniGame::Deck>(std::move(name), 1, 2,
                                                         std::make_shared<ProjectUtils::Random>(7));
    }
    // Builds a round with one bet of 1 for each currency, in the order given. An empty list makes
    // a round without bets.
    static GuessCardMiniGame::GameResult Round(std::vector<GuessCardMiniGame::CurrencyType> currencies) {
        GuessCardMiniGame::GameResult result;
        for (const auto currency : currencies) {
            result.Bets.push_back({currency, std::uint32_t{1}, std::nullopt});
        }
        return result;
    }
    std::uint32_t Coins() const { return Builder.GetEvent("FinishDeckInGuessCardCoinsGame")->Counter(); }
    std::uint32_t Tickets() const { return Builder.GetEvent("FinishDeckInGuessCardTicketsGame")->Counter(); }

    // Base class members are constructed before those of the derived class, so Sources can already
    // use Quests and Houses here.
    GoalsBuilder Builder{Sources()};
    std::shared_ptr<GuessCardMiniGame::Deck> CoinsDeck = MakeDeck("GuessCardCoins");
    std::shared_ptr<GuessCardMiniGame::Deck> TicketsDeck = MakeDeck("GuessCardTickets");
    // Starts without handlers; SetUp adds them once the decks and the builder exist.
    GuessCardMiniGame::GameDispatcher Rounds;

    // Each reporter is given the game name, the deck and the event of one game. Mixing them up
    // would let one game's empty deck count for the other.
    void SetUp() override {
        Rounds.AddHandler(std::make_shared<GuessCardFinishDeckEventReporter>(
            "GuessCardCoins", CoinsDeck, Builder.GetEvent("FinishDeckInGuessCardCoinsGame")));
        Rounds.AddHandler(std::make_shared<GuessCardFinishDeckEventReporter>(
            "GuessCardTickets", TicketsDeck, Builder.GetEvent("FinishDeckInGuessCardTicketsGame")));
    }
};

// The tests take cards by hand and then report the play, so the reporter looks at the deck as it
// stands after the card is gone.
TEST_F(FinishDeckFixture, ThePlayThatTakesTheLastCardOfItsGamesDeckCounts) {
    using GuessCardMiniGame::CurrencyType;
    // One of the two cards is left, so this play does not finish the deck.
    CoinsDeck->TakeCard();
    Rounds.OnPlay(Round({CurrencyType::Coins}));
    EXPECT_EQ(Coins(), 0U);

    CoinsDeck->TakeCard();
    ASSERT_FALSE(CoinsDeck->HasCards());
    // Another game's round with the coins deck empty is not the coins game's.
    Rounds.OnPlay(Round({CurrencyType::Tickets}));
    // A stars round and a round without bets belong to neither reporter. The tickets round above
    // reaches its own reporter, but that deck is still full, so both counters stay at 0.
    Rounds.OnPlay(Round({CurrencyType::Stars}));
    Rounds.OnPlay(Round({}));
    EXPECT_EQ(Coins(), 0U);
    EXPECT_EQ(Tickets(), 0U);

    // The deck was already empty; what was missing is a round that belongs to the coins game.
    Rounds.OnPlay(Round({CurrencyType::Coins}));
    EXPECT_EQ(Coins(), 1U);
    EXPECT_EQ(Find(Builder, "HouseCollection2")->GetTask()->GetProgress(), (Progress{1, 3}));

    // Taking both cards empties the tickets deck, and the next tickets round counts for that game
    // alone.
    TicketsDeck->TakeCard();
    TicketsDeck->TakeCard();
    Rounds.OnPlay(Round({CurrencyType::Tickets}));
    EXPECT_EQ(Tickets(), 1U);
    EXPECT_EQ(Coins(), 1U);
}

// The game follows from a fixed precedence and not from the order of the bets: coins come before
// tickets, and tickets before stars.
TEST_F(FinishDeckFixture, ARoundWithSeveralBetsBelongsToTheFirstCurrencyOfTheTable) {
    using GuessCardMiniGame::CurrencyType;
    EXPECT_EQ(GuessCardFinishDeckEventReporter::GameOf(Round({CurrencyType::Stars, CurrencyType::Tickets})),
              "GuessCardTickets");
    EXPECT_EQ(GuessCardFinishDeckEventReporter::GameOf(Round({CurrencyType::Tickets, CurrencyType::Coins})),
              "GuessCardCoins");
    EXPECT_EQ(GuessCardFinishDeckEventReporter::GameOf(Round({CurrencyType::Stars})), "GuessCardStars");
    // Without a bet there is no currency to go by, so the round belongs to no game.
    EXPECT_EQ(GuessCardFinishDeckEventReporter::GameOf(Round({})), std::nullopt);

    // The list copies the shared pointers and not the decks, so the cards leave the decks the
    // reporters watch.
    for (auto& deck : {CoinsDeck, TicketsDeck}) {
        deck->TakeCard();
        deck->TakeCard();
    }
    // Both decks are empty, so only the precedence decides: the round is the coins game's although
    // the tickets bet comes first.
    Rounds.OnPlay(Round({CurrencyType::Tickets, CurrencyType::Coins}));
    EXPECT_EQ(Coins(), 1U);
    EXPECT_EQ(Tickets(), 0U);
}

// Tasks are fetched once and asked again after the sources change, which shows that they read
// their sources anew and keep no earlier result.
TEST_F(CatalogueFixture, TaskKindsReadTheirSources) {
    GoalsBuilder builder(Sources());
    const auto allHouses = Find(builder, "GlobalGoal3")->GetTask();
    Houses[0]->Collected = Houses[3]->Collected = true;
    // The goal was created with a count of 0, and the target reads 8 because the list holds eight
    // houses.
    EXPECT_EQ(allHouses->GetProgress(), (Progress{2, 8}));
    for (auto& house : Houses) {
        house->Collected = true;
    }
    EXPECT_TRUE(allHouses->IsCompleted());
    // Goal36 needs three houses from the same list, so collecting all eight more than meets it.
    EXPECT_TRUE(Find(builder, "Goal36")->HasReward());

    const auto business = Find(builder, "Goal7")->GetTask();
    // A business task has a target of 1 and moves from 0 to 1 once the lookup accepts its
    // business.
    EXPECT_EQ(business->GetProgress(), (Progress{0, 1}));
    Bought.insert("business_2");
    EXPECT_EQ(business->GetProgress(), (Progress{1, 1}));

    // Six lies between the two targets: enough for the 5 of HouseCollection8, one short of the 7
    // of UpgradeExterior.
    Quests->Upgraded = 6;
    EXPECT_TRUE(Find(builder, "HouseCollection8")->HasReward());
    EXPECT_FALSE(Find(builder, "UpgradeExterior")->HasReward());
    Quests->Upgraded = 7;
    EXPECT_TRUE(Find(builder, "UpgradeExterior")->HasReward());
}

}  // namespace
}  // namespace GoalsSystem

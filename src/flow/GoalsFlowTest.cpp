/*
 * Checks the goals against the rest of a running game. The tests raise events through the same
 * dispatchers and managers that the game resolves, then read the effect on goals, rewards, saved
 * data and the current layer. The fixture's helpers look goals up by name, find their saver among
 * the bound save handlers and ask the selector what it offers. Each test begins from a new life,
 * so progress starts at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "economy/model/BusinessDispatcher.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/testing/SaveTesting.h"
#include "meta/scene/RocketLaunchManager.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GameDispatcher.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/goals/GoalsStateSaver.h"
#include "tutorial/goals/HouseGoals.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils {
namespace {

using GoalsSystem::GoalGroup;

// The goals in a whole game, from a new life on the built-in tables.
class GoalsFlowTest : public Testing::NewLifeTest {
protected:
    // A missing name is reported with EXPECT, because ASSERT can't be used in a function that
    // returns a value. The null still reaches the caller, which must not dereference it.
    std::shared_ptr<GoalsSystem::Goal> Goal(std::string_view name) {
        auto goal = Resolve<GoalsSystem::GoalsList>()->Find(name);
        EXPECT_NE(goal, nullptr) << name;
        return goal;
    }
    // The saver is reached through the list of ISaveHandler bindings, so a result also shows that
    // it takes part in saving. Returns null when no handler in the project container has that
    // type.
    std::shared_ptr<GoalsSystem::GoalsStateSaver> Saver() {
        for (const auto& handler :
             Game->Game->GetContexts().Project().ResolveAll<SaveSystem::ISaveHandler>()) {
            if (auto saver = std::dynamic_pointer_cast<GoalsSystem::GoalsStateSaver>(handler)) {
                return saver;
            }
        }
        return nullptr;
    }
    // Asks the selector and not the full list: a goal can exist in the list and still be held back
    // from the player.
    bool Offered(std::string_view name, GoalGroup group) {
        for (const auto& goal : Resolve<GoalsSystem::GoalsSelector>()->GetGoals(group)) {
            if (goal->Name() == name) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GoalsFlowTest, AFreshLifeHasTheWholeCatalogueAndAnEmptyRecord) {
    EXPECT_EQ(Resolve<GoalsSystem::GoalsList>()->size(), 46U);
    ASSERT_NE(Saver(), nullptr);
    // The exact text pins the saved format, with both keys present even when nothing has happened
    // yet.
    EXPECT_EQ(SaveSystem::testing::SaveOf(*Saver()).dump(), R"({"Goals":{"Events":{},"CompletedGoals":[]}})");
}

TEST_F(GoalsFlowTest, TakingTheJobGivesItsGoalARewardOfCoinsTakenOnce) {
    auto goal = Goal("Goal6");
    EXPECT_FALSE(goal->HasReward());
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job3.5");
    ASSERT_TRUE(goal->HasReward());
    EXPECT_TRUE(Offered("Goal6", GoalGroup::Main));

    auto coins = Resolve<GameCore::Balance>();
    const auto before = coins->Value();
    auto list = Resolve<GoalsSystem::GoalsList>();
    list->Complete(*goal);
    // The second call must pay nothing: the balance rises by 15000, not 30000.
    list->Complete(*goal);
    EXPECT_EQ(coins->Value(), before + BigNumber(15000.0));
    EXPECT_TRUE(goal->IsCompleted());

    // The record holds the event that counted towards the goal as well as the finished goal's
    // name.
    EXPECT_EQ(SaveSystem::testing::SaveOf(*Saver()).dump(),
              R"({"Goals":{"Events":{"ActivateCoreItemJob3.5":1},"CompletedGoals":["Goal6"]}})");
    // Restarting the saver must clear the live goal too, both its completion and the progress that
    // earned the reward.
    Saver()->Restart({});
    EXPECT_FALSE(goal->IsCompleted());
    EXPECT_FALSE(goal->HasReward());
}

TEST_F(GoalsFlowTest, BusinessUpgradesCountOnlyOutsideTutorialStages) {
    auto dispatcher = Resolve<BusinessSystem::BusinessDispatcher>();
    auto tutorial = Resolve<Tutorial::TutorialProgress>();
    // The ten upgrades made during the stage must be dropped, not kept for later. If they were
    // stored, Goal3 would have its reward as soon as the stage ends.
    tutorial->StartStage("Lesson");
    for (int i = 0; i < 10; ++i) {
        dispatcher->OnBusinessUpgraded("business_1", 1, false);
    }
    tutorial->FinishStage();
    EXPECT_FALSE(Goal("Goal3")->HasReward());

    // The same ten upgrades again, now with no stage running, are enough for both goals.
    for (int i = 0; i < 10; ++i) {
        dispatcher->OnBusinessUpgraded("business_1", 1, false);
    }
    EXPECT_TRUE(Goal("Goal3")->HasReward());
    EXPECT_TRUE(Goal("Goal10")->HasReward());
}

TEST_F(GoalsFlowTest, ManagerGoalsHideWhileTheBusinessBoosterIsUnlimited) {
    // Checked before the booster is set, so that the later absence is known to come from the
    // booster.
    EXPECT_TRUE(Offered("Goal5", GoalGroup::Main));
    Resolve<GameBoosters::BoosterManager>()->SetUnlimited("Business");
    EXPECT_FALSE(Offered("Goal5", GoalGroup::Main));
    EXPECT_FALSE(Offered("Goal11", GoalGroup::Main));
}

TEST_F(GoalsFlowTest, TheCardGamesCountForTheirGoals) {
    auto cards = Resolve<MiniGames::Cards::CardsEventsDispatcher>();
    cards->OnGameFinished("TwoCardsCoins", true);
    cards->OnGameFinished("TwoCardsTickets", true);
    EXPECT_TRUE(Goal("Goal4")->HasReward());
    // Two games were finished but the progress is 1 of 15, so just one of the two counts for this
    // goal.
    EXPECT_EQ(Goal("HouseCollection4")->GetTask()->GetProgress(), (GoalsSystem::Progress{1, 15}));

    std::shared_ptr<GuessCardMiniGame::Deck> coinsDeck;
    for (const auto& deck : Game->Game->GetContexts().Project().ResolveAll<GuessCardMiniGame::Deck>()) {
        if (deck->GameName() == "GuessCardCoins") {
            coinsDeck = deck;
        }
    }
    ASSERT_NE(coinsDeck, nullptr);
    // Empties the coins deck before the round is reported, so the play event arrives when that
    // deck has no cards left.
    while (coinsDeck->HasCards()) {
        coinsDeck->TakeCard();
    }
    GuessCardMiniGame::GameResult round;
    round.Bets.push_back({GuessCardMiniGame::CurrencyType::Coins, BigNumber(100.0), std::nullopt});
    Resolve<GuessCardMiniGame::GameDispatcher>()->OnPlay(round);
    EXPECT_EQ(Goal("HouseCollection2")->GetTask()->GetProgress(), (GoalsSystem::Progress{1, 3}));
    // The neighbouring goal stays at 0 of 3, which shows that a coins round is not credited to
    // both.
    EXPECT_EQ(Goal("HouseCollection3")->GetTask()->GetProgress(), (GoalsSystem::Progress{0, 3}));
}

TEST_F(GoalsFlowTest, TheLaunchWaitsForTheExterior) {
    auto launch = Resolve<Meta::UI::RocketLaunchManager>();
    ASSERT_EQ(launch->GetGoalsCount(), 1);
    EXPECT_EQ(launch->GetGoal(0).Name(), "UpgradeExterior");
    EXPECT_FALSE(launch->AllGoalsCompleted());
}

TEST_F(GoalsFlowTest, AHouseGoalTakesThePlayerToItsTasksLayer) {
    const auto houses = Resolve<GoalsSystem::HouseItemsCollection>();
    std::vector<std::string> names;
    for (const auto& item : *houses) {
        names.push_back(item.Name());
    }
    // Stops on a wrong size, since the loop below indexes both the names and the items up to 6.
    ASSERT_EQ(names.size(), 8U);
    EXPECT_EQ(names.front(), "HouseCollection1");
    EXPECT_EQ(names.back(), "HouseCollection8");

    const auto transfer = Resolve<GoalsSystem::HouseCollectionTaskTransfer>();
    const auto layers = Resolve<GameView::LayersManager>();
    // Pairs a zero-based position in the collection with the layer its task should lead to. The
    // three cases run in one game, so each transfer starts from the layer the one before it
    // reached.
    for (const auto& [index, layer] :
         {std::pair{0U, GameView::GameLayer::Slots}, std::pair{5U, GameView::GameLayer::Job},
          std::pair{6U, GameView::GameLayer::Business}}) {
        EXPECT_TRUE(transfer->Go(houses->Items()[index])) << names[index];
        // The layer is read after the settling frames, to give the change of layer time to finish.
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        EXPECT_EQ(layers->GetCurrentLayer(), layer) << names[index];
    }
    EXPECT_EQ(transfer->Lockers().size(), 2U);
}

}  // namespace
}  // namespace ProjectUtils

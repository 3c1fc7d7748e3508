/*
 * Checks that a house row's state comes from the house first and its goal second, that the rows
 * keep the order of the goal list, and that a goal's task leads to the right place. SwitchTask,
 * NoQuests, OneHouse and MakeGoal supply the smallest inputs a case needs. The TransferChain
 * fixture writes each opened place into Opened as text, so a test sends a task through Go and
 * compares names. The lockers read the fixture's MiniGames and MetaOpen live, so a test may change
 * these after construction and ask again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/houses/SimpleCollection.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/consumers/RewardConsumer.h"
#include "tutorial/goals/HouseGoals.h"

namespace GoalsSystem {
namespace {

using GameCollection::SimpleItemState;
using GameView::GameLayer;

// A task driven by a flag: Done set reads as progress 1 of 1, unset as 0 of 1. The fixture's chain
// has no transfer for this type, so it also serves there as the unknown task.
class SwitchTask final : public ITask {
public:
    Progress GetProgress() const override { return {Done ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return Done; }
    bool Done = false;
};

// Reports no progress at all. UpgradeAnyMetaQuestTask needs a quest source to be built, and the
// tests here rely on the task's type, not on its counts.
class NoQuests final : public IQuestsProgress {
public:
    bool IsSpacePortBuilt() const override { return false; }
    std::uint32_t GetCompletedQuestsCount() const override { return 0; }
    std::uint32_t GetUpgradedQuestsCount() const override { return 0; }
    bool IsCompleted(std::string_view) const override { return false; }
    bool IsUpgraded(std::string_view) const override { return false; }
    bool IsMetaCompleted() const override { return false; }
};

// The 100 coin reward is a filler that no test here compares. The task is passed as a shared
// pointer, so one task can serve several goals.
GoalPtr MakeGoal(const std::string& name, GoalGroup group, TaskPtr task) {
    return std::make_shared<Goal>(name, group, std::move(task),
                                  std::make_shared<RewardSystem::CoinsReward>(std::uint32_t{100}));
}

// The name is what ties a house to a goal: the item tests own a house with the goal's name in one
// case and with another name in the next.
std::shared_ptr<GameCollection::SimpleCollection> OneHouse(const std::string& name) {
    return std::make_shared<GameCollection::SimpleCollection>(std::vector<GameCollection::SimpleItemPtr>{
        std::make_shared<GameCollection::SimpleItem>(name, GameCollection::SimpleItemCategory::House)});
}

TEST(HouseItemTest, StateFollowsTheHouseThenTheGoal) {
    struct Case {
        const char* Label;
        bool HouseOwned;
        bool GoalCompleted;
        bool TaskDone;
        SimpleItemState Expected;
    };
    // The rows walk the order of precedence. An owned house gives Completed even when the goal is
    // unfinished; without it the goal decides, going from Idle to Active when the task is done and
    // to Completed when the reward is taken.
    const Case cases[] = {
        {"nothing done", false, false, false, SimpleItemState::Idle},
        {"task done, reward waiting", false, false, true, SimpleItemState::Active},
        {"reward taken", false, true, true, SimpleItemState::Completed},
        {"house bought, goal not done", true, false, false, SimpleItemState::Completed},
        {"house bought, reward waiting", true, false, true, SimpleItemState::Completed},
    };
    for (const Case& c : cases) {
        auto houses = OneHouse("HouseCollection1");
        // Owning a house is expressed as its item being Completed, set before the HouseItem is
        // built.
        if (c.HouseOwned) {
            houses->GetItem("HouseCollection1")->SetState(SimpleItemState::Completed);
        }
        auto task = std::make_shared<SwitchTask>();
        task->Done = c.TaskDone;
        auto goal = MakeGoal("HouseCollection1", GoalGroup::HouseCollection, task);
        if (c.GoalCompleted) {
            goal->Complete();
        }
        const HouseItem item(houses, goal);
        EXPECT_EQ(item.GetState(), c.Expected) << c.Label;
        EXPECT_EQ(item.Name(), "HouseCollection1");
        // Progress follows the task alone. The row with a bought house and an undone task expects
        // 0 of 1 although its state is Completed.
        EXPECT_EQ(item.GetProgress(), (Progress{c.TaskDone ? 1U : 0U, 1U})) << c.Label;
    }
}

TEST(HouseItemTest, AnotherHouseOwnedOrNoCollectionLeavesTheGoalToDecide) {
    auto houses = OneHouse("HouseCollection2");
    // The owned house is number 2 while the goal is for number 1, so the match must go by name and
    // not by the collection merely holding an owned house.
    houses->GetItem("HouseCollection2")->SetState(SimpleItemState::Completed);
    auto goal = MakeGoal("HouseCollection1", GoalGroup::HouseCollection, std::make_shared<SwitchTask>());
    EXPECT_EQ(HouseItem(houses, goal).GetState(), SimpleItemState::Idle);
    // A null collection is valid input; the chain tests below depend on it too.
    EXPECT_EQ(HouseItem(nullptr, goal).GetState(), SimpleItemState::Idle);
}

TEST(HouseItemsCollectionTest, TakesTheHouseGroupInListOrder) {
    auto task = std::make_shared<SwitchTask>();
    // Two house goals sit between goals of three other groups, with 2 before 1, so sorting by name
    // would fail the test. HouseCollection2 is expected although the collection holds only
    // HouseCollection1: the goals decide which rows exist, not the houses.
    std::vector<GoalPtr> goals{MakeGoal("Goal1", GoalGroup::Main, task),
                               MakeGoal("HouseCollection2", GoalGroup::HouseCollection, task),
                               MakeGoal("GlobalGoal1", GoalGroup::Global, task),
                               MakeGoal("HouseCollection1", GoalGroup::HouseCollection, task),
                               MakeGoal("UpgradeExterior", GoalGroup::Unspecified, task)};
    const GoalsList list(goals,
                         std::make_shared<RewardSystem::RewardConsumer>(
                             std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{}),
                         std::make_shared<GoalsDispatcher>(), nullptr);
    const HouseItemsCollection items(OneHouse("HouseCollection1"), list);
    std::vector<std::string> names;
    for (const HouseItem& item : items) {
        names.push_back(item.Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"HouseCollection2", "HouseCollection1"}));
}

// The chain as the game binds it, with the layers and the rocket's scene recorded.
struct TransferChain : testing::Test {
    // Default member initialisers run before this body, so MiniGames already points to the state
    // handed to the locker, even though it is declared further down.
    TransferChain() {
        // Every copy of this opener writes to the same Opened through the captured fixture.
        // Transfer is declared last and so destroyed first, which keeps that capture valid for as
        // long as the fixture holds the chain.
        LayerOpener open = [this](GameLayer layer) {
            Opened.push_back(std::string(GameView::GameLayerName(layer)));
        };
        Transfer = std::make_shared<HouseCollectionTaskTransfer>(
            std::vector<std::shared_ptr<ITaskTransfer>>{
                std::make_shared<GameLayerEventTaskTransfer>(open, HouseGoalsTables::EventToGameLayer()),
                std::make_shared<GameLayerTaskTransfer<JobTask>>(open, GameLayer::Job),
                std::make_shared<GameLayerTaskTransfer<BusinessTask>>(open, GameLayer::Business),
                std::make_shared<MetaTaskTransfer<UpgradeAnyMetaQuestTask>>(
                    [this] { Opened.push_back("Meta"); })},
            std::vector<std::shared_ptr<ITaskTransferLocker>>{
                std::make_shared<MiniGameTransferLocker>(MiniGames, HouseGoalsTables::EventToMiniGame()),
                std::make_shared<MetaTaskTransferLocker<UpgradeAnyMetaQuestTask>>(
                    [this] { return MetaOpen; })});
    }

    // Wraps the task in a house goal without a collection, so only the task's type and event can
    // influence where the chain goes.
    bool Go(TaskPtr task) {
        return Transfer->Go(
            HouseItem(nullptr, MakeGoal("HouseCollection1", GoalGroup::HouseCollection, std::move(task))));
    }
    static TaskPtr EventTaskOf(const std::string& event) {
        return std::make_shared<EventTask>(std::make_shared<Event>(event), 3);
    }

    std::vector<std::string> Opened;
    std::shared_ptr<MiniGames::State> MiniGames = std::make_shared<MiniGames::State>();
    // Read through a lambda on each question, so flipping it takes effect without rebuilding the
    // chain.
    bool MetaOpen = false;
    std::shared_ptr<HouseCollectionTaskTransfer> Transfer;
};

TEST_F(TransferChain, EachTaskOpensItsPlaceAndAnUnknownOneNothing) {
    struct Case {
        const char* Label;
        TaskPtr Task;
        std::vector<std::string> Expected;
    };
    const auto never = [](std::string_view) { return false; };
    const std::vector<Case> cases{
        {"slots spins", EventTaskOf("SlotsSpin"), {"Slots"}},
        {"slots big wins", EventTaskOf("SlotsBigWin"), {"Slots"}},
        {"coins guess card", EventTaskOf("FinishDeckInGuessCardCoinsGame"), {"CoinsGuessCard"}},
        {"tickets guess card", EventTaskOf("FinishDeckInGuessCardTicketsGame"), {"TicketsGuessCard"}},
        {"tickets two cards", EventTaskOf("WinInTicketsTwoCardsGame"), {"TicketsTwoCards"}},
        {"stars two cards", EventTaskOf("WinInStarsTwoCardsGame"), {"StarsTwoCards"}},
        {"event outside the table", EventTaskOf("UpgradeAnyBusiness"), {}},
        {"job", std::make_shared<JobTask>("Job7.9", never), {"Job"}},
        {"business", std::make_shared<BusinessTask>("Business10", never), {"Business"}},
        {"rocket part upgrades",
         std::make_shared<UpgradeAnyMetaQuestTask>(std::make_shared<NoQuests>(), 5),
         {"Meta"}},
        {"no transfer for it", std::make_shared<SwitchTask>(), {}},
    };
    for (const Case& c : cases) {
        // The fixture lives for the whole test, so places opened by the previous case must be
        // dropped first.
        Opened.clear();
        // An empty Expected stands for both a false result and nothing opened. SlotsSpin must give
        // true and one entry, Slots; UpgradeAnyBusiness must give false and no entry.
        EXPECT_EQ(Go(c.Task), !c.Expected.empty()) << c.Label;
        EXPECT_EQ(Opened, c.Expected) << c.Label;
    }
}

TEST_F(TransferChain, LockersFollowTheMiniGamesAndTheRocketYetTheHouseButtonNeverLocks) {
    const auto& lockers = Transfer->Lockers();
    // An assertion that ends the test, because the lines below index both lockers. Index 0 is the
    // mini game locker and index 1 the meta one, in the order the fixture lists them.
    ASSERT_EQ(lockers.size(), 2U);
    const auto spins = EventTaskOf("SlotsSpin");
    const auto upgrades = std::make_shared<UpgradeAnyMetaQuestTask>(std::make_shared<NoQuests>(), 5);
    const auto other = EventTaskOf("UpgradeAnyBusiness");

    EXPECT_TRUE(lockers[0]->IsLocked(*spins));
    // A locker must answer false for a task outside its own table or type; otherwise it would lock
    // goals that belong to another one.
    EXPECT_FALSE(lockers[0]->IsLocked(*other));
    EXPECT_FALSE(lockers[0]->IsLocked(*upgrades));
    EXPECT_TRUE(lockers[1]->IsLocked(*upgrades));
    EXPECT_FALSE(lockers[1]->IsLocked(*spins));
    // The same task is locked for lockers[0], yet the chain as a whole reports the house as open.
    EXPECT_FALSE(Transfer->IsLocked(
        HouseItem(nullptr, MakeGoal("HouseCollection1", GoalGroup::HouseCollection, spins))));

    // The locker shares this state object, so unlocking here changes its next answer.
    MiniGames->Unlock("Slots");
    MetaOpen = true;
    EXPECT_FALSE(lockers[0]->IsLocked(*spins));
    EXPECT_FALSE(lockers[1]->IsLocked(*upgrades));
    EXPECT_TRUE(lockers[0]->IsLocked(*EventTaskOf("WinInStarsTwoCardsGame"))) << "another game stays locked";
}

// SlotsSpin is listed twice, first with Slots and then with MiniGames. One Go must open MiniGames
// once and must not open Slots at all.
TEST(GameLayerEventTaskTransferTest, ARepeatedEventKeepsItsLastLayer) {
    std::vector<GameLayer> opened;
    GameLayerEventTaskTransfer transfer(
        [&](GameLayer layer) { opened.push_back(layer); },
        {{"SlotsSpin", GameLayer::Slots}, {"SlotsSpin", GameLayer::MiniGames}});
    EXPECT_TRUE(transfer.Go(EventTask(std::make_shared<Event>("SlotsSpin"), 1)));
    EXPECT_EQ(opened, std::vector<GameLayer>{GameLayer::MiniGames});
}

}  // namespace
}  // namespace GoalsSystem

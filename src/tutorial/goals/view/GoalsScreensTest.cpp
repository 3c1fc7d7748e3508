/*
 * Checks how goals become list rows, which row gets the focus and which status a goal shows. The
 * fixture builds four goals around tasks that the tests drive by hand, completes them through the
 * list, and turns the selector's keys into strings so that an expected list reads from top to
 * bottom. Nothing advances by itself: a test changes a count or completes a goal, then fetches the
 * keys anew.
 */
#include "tutorial/goals/view/GoalsScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rewards/model/CoinsReward.h"

namespace GoalsSystem {
namespace {

// The test writes Count directly. A count beyond the target still counts as completed, since the
// comparison is >=.
class SwitchTask final : public ITask {
public:
    explicit SwitchTask(std::uint32_t target = 1) : m_Target(target) {}
    Progress GetProgress() const override { return {Count, m_Target}; }
    bool IsCompleted() const override { return Count >= m_Target; }
    std::uint32_t Count = 0;

private:
    std::uint32_t m_Target;
};

// Names no reward types and ignores whatever it is handed, so completing a goal pays nothing out
// in these tests.
class NoConsumer final : public RewardSystem::IRewardConsumer {
public:
    std::vector<std::string_view> GetRewardTypes() const override { return {}; }
    void Consume(const RewardSystem::IReward&) override {}
};

// Two main goals and one global goal.
struct GoalsListFixture : testing::Test {
    GoalsListFixture() {
        // Pushes to both vectors together, so Tasks[i] is the task of Built[i]; Finish and the
        // tests rely on equal indexes.
        const auto add = [this](const char* name, GoalGroup group) {
            auto task = std::make_shared<SwitchTask>();
            Tasks.push_back(task);
            Built.push_back(std::make_shared<Goal>(
                name, group, task, std::make_shared<RewardSystem::CoinsReward>(std::uint32_t{1})));
        };
        add("A", GoalGroup::Main);
        add("B", GoalGroup::Main);
        add("G", GoalGroup::Global);
        // This goal gets no row in the expected lists; it serves as the goal that cannot be found.
        add("H", GoalGroup::HouseCollection);
        List = std::make_shared<GoalsList>(
            Built,
            std::make_shared<RewardSystem::RewardConsumer>(
                std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{std::make_shared<NoConsumer>()}),
            std::make_shared<GoalsDispatcher>(), nullptr);
        Selector = std::make_shared<GoalsSelector>(List, nullptr);
    }
    std::vector<std::string> Names(const std::vector<GoalsListKey>& keys) const {
        std::vector<std::string> names;
        for (const auto& key : keys) {
            // A key without a goal is a header and holds its group, printed as "#" and the enum's
            // number, such as "#1" for the global header.
            const Goal* goal = key.GoalOf();
            names.push_back(goal ? goal->Name()
                                 : "#" + std::to_string(static_cast<int>(std::get<GoalGroup>(key.Value))));
        }
        return names;
    }
    void Finish(std::size_t index) {
        // The count reaches the target of 1 before the goal is completed.
        Tasks[index]->Count = 1;
        List->Complete(*Built[index]);
    }

    std::vector<GoalPtr> Built;
    std::vector<std::shared_ptr<SwitchTask>> Tasks;
    std::shared_ptr<GoalsList> List;
    std::shared_ptr<GoalsSelector> Selector;
};

TEST_F(GoalsListFixture, GroupsStandUnderTheirHeadersAndAGroupWithoutGoalsHasNone) {
    EXPECT_EQ(Names(GoalsListBehaviour::GetItems(*Selector)),
              (std::vector<std::string>{"#0", "A", "B", "#1", "G"}));
    // A global goal that cannot be done now is not offered, and its header goes with it.
    struct Never final : ITask {
        Progress GetProgress() const override { return {0, 1}; }
        bool IsCompleted() const override { return false; }
        bool CouldBeCompleted() const override { return false; }
    };
    auto list = std::make_shared<GoalsList>(
        std::vector<GoalPtr>{
            Built[0],
            std::make_shared<Goal>("G", GoalGroup::Global, std::make_shared<Never>(), Built[0]->GetReward())},
        std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{}),
        std::make_shared<GoalsDispatcher>(), nullptr);
    EXPECT_EQ(Names(GoalsListBehaviour::GetItems(GoalsSelector(list, nullptr))),
              (std::vector<std::string>{"#0", "A"}));
}

TEST_F(GoalsListFixture, TheFocusFallsOnTheFirstWaitingRewardThenTheFirstGoalInProgressThenNone) {
    Finish(0);
    // Rows are #0, A, B, #1, G at indexes 0 to 4. A is completed and G's task is done but not yet
    // collected, so the focus skips A at 1 and B at 2 and lands on 4.
    Tasks[2]->Count = 1;
    auto keys = GoalsListBehaviour::GetItems(*Selector);
    ASSERT_EQ(Names(keys), (std::vector<std::string>{"#0", "A", "B", "#1", "G"}));
    EXPECT_EQ(GoalsListBehaviour::GetFocusIndex(keys), 4) << "the waiting reward below the completed goal";

    // With G collected no reward waits any more, and B at index 2 is the only listed goal still in
    // progress.
    List->Complete(*Built[2]);
    keys = GoalsListBehaviour::GetItems(*Selector);
    EXPECT_EQ(GoalsListBehaviour::GetFocusIndex(keys), 2) << "the first goal in progress";

    Finish(1);
    keys = GoalsListBehaviour::GetItems(*Selector);
    EXPECT_EQ(GoalsListBehaviour::GetFocusIndex(keys), std::nullopt);
    EXPECT_EQ(GoalsListBehaviour::GetIndexOf(keys, *Built[2]), 4);
    EXPECT_EQ(GoalsListBehaviour::GetIndexOf(keys, *Built[3]), 0) << "a goal not listed: the first row";
}

TEST(GoalsStatusTest, AStatusForEveryStateOfAGoal) {
    auto task = std::make_shared<SwitchTask>(2);
    Goal goal("A", GoalGroup::Main, task, std::make_shared<RewardSystem::CoinsReward>(std::uint32_t{1}));
    EXPECT_EQ(GoalsStatusBehaviour::StatusOf(nullptr), GoalsStatus::Idle);
    EXPECT_EQ(GoalsStatusBehaviour::StatusOf(&goal), GoalsStatus::Idle);
    // 3 of 2: overshooting the target gives the same status as meeting it.
    task->Count = 3;
    EXPECT_EQ(GoalsStatusBehaviour::StatusOf(&goal), GoalsStatus::HasReward);
    goal.Complete();
    EXPECT_EQ(GoalsStatusBehaviour::StatusOf(&goal), GoalsStatus::Completed);
}

}  // namespace
}  // namespace GoalsSystem

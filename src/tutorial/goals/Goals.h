#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/IReporter.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/IReward.h"
#include "rewards/resolvers/StateResolver.h"
#include "shell/navigation/IGoalsMarkersInfo.h"
#include "tutorial/goals/GoalTasks.h"

namespace GoalsSystem {

enum class GoalGroup { Main = 0, Global = 1, HouseCollection = 2, Unspecified = 3 };

// One goal of the catalogue: a task, and the reward taken once the task is done.
class Goal {
public:
    Goal(std::string name, GoalGroup group, TaskPtr task, RewardSystem::RewardPtr reward);

    const std::string& Name() const { return m_Name; }
    GoalGroup Group() const { return m_Group; }
    const std::shared_ptr<const Goal>& RequiredGoal() const { return m_RequiredGoal; }
    const RewardSystem::RewardPtr& GetReward() const { return m_Reward; }
    const TaskPtr& GetTask() const { return m_Task; }
    bool IsCompleted() const { return m_Completed; }
    // Done and not taken yet.
    bool HasReward() const { return !m_Completed && m_Task->IsCompleted(); }
    bool CouldBeCompleted() const { return m_Task->CouldBeCompleted(); }

    void Complete() { m_Completed = true; }
    void Reset() { m_Completed = false; }
    void SetRequiredGoal(std::shared_ptr<const Goal> goal) { m_RequiredGoal = std::move(goal); }

private:
    std::string m_Name;
    GoalGroup m_Group;
    TaskPtr m_Task;
    RewardSystem::RewardPtr m_Reward;
    std::shared_ptr<const Goal> m_RequiredGoal;
    bool m_Completed = false;
};

using GoalPtr = std::shared_ptr<Goal>;

class IGoalsHandler {
public:
    virtual ~IGoalsHandler() = default;
    // After the goal's reward was taken.
    virtual void OnCompleted(const Goal& goal) = 0;
};

class GoalsDispatcher {
public:
    void AddHandler(std::shared_ptr<IGoalsHandler> handler);
    void RemoveHandler(const std::shared_ptr<IGoalsHandler>& handler);
    void OnCompleted(const Goal& goal);

private:
    std::vector<std::shared_ptr<IGoalsHandler>> m_Handlers;
};

// "tasks" with the goal's name for a main or global goal.
class StatisticsGoalsHandler final : public IGoalsHandler {
public:
    static constexpr std::string_view EventName = "tasks";
    static constexpr std::string_view IdParameter = "id";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit StatisticsGoalsHandler(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnCompleted(const Goal& goal) override;

private:
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

// The goals of the catalogue in its order; the one owner of the goals.
class GoalsList {
public:
    GoalsList(std::vector<GoalPtr> goals, std::shared_ptr<RewardSystem::RewardConsumer> consumer,
              std::shared_ptr<GoalsDispatcher> dispatcher,
              std::shared_ptr<ProjectUtils::UpdateDispatcher> update);

    auto begin() const { return m_Goals.begin(); }
    auto end() const { return m_Goals.end(); }
    std::size_t size() const { return m_Goals.size(); }
    const std::vector<GoalPtr>& Goals() const { return m_Goals; }
    // Null for a name the catalogue lacks.
    GoalPtr Find(std::string_view name) const;

    // Takes the reward of a goal whose task is done: once, whatever taps follow.
    void Complete(Goal& goal);
    bool HasReward() const;
    void ResetAllGoals();
    std::vector<GoalPtr> GetAllCompletedGoals() const;

private:
    std::vector<GoalPtr> m_Goals;
    std::shared_ptr<RewardSystem::RewardConsumer> m_Consumer;
    std::shared_ptr<GoalsDispatcher> m_Dispatcher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Update;
};

// Which goals are offered, and in which order a group shows them.
class GoalsSelector {
public:
    using Inject = di::Deps<GoalsList, RewardSystem::StateResolver>;
    GoalsSelector(std::shared_ptr<const GoalsList> list,
                  std::shared_ptr<const RewardSystem::StateResolver> resolver);

    // A completed goal always; another while its task can be done, its reward is of use and its
    // required goal is completed.
    bool IsAvailable(const Goal& goal) const;
    bool CouldBeCompleted(const Goal& goal) const;
    // Completed first, then waiting rewards, then the rest, each in catalogue order.
    std::vector<GoalPtr> GetGoals(GoalGroup group) const;
    bool HasReward(GoalGroup group) const { return HasReward({group}); }
    bool HasReward(std::initializer_list<GoalGroup> groups) const;
    bool HasReward(const std::vector<GoalGroup>& groups) const;
    // The same, asking first the goal at `last` (the one that answered the last time, kept there):
    // a reward stays waiting for many posts, and the goals before it need not be asked again.
    bool HasReward(const std::vector<GoalGroup>& groups, std::size_t& last) const;
    // One goal: of the groups, its reward waiting and the goal offered.
    bool IsLit(const std::vector<GoalGroup>& groups, const Goal& goal) const;

    static int GetOrder(const Goal& goal);
    static std::int32_t GetVisibleItemsInGroup(GoalGroup group);
    static bool IsRequiredGoalCompleted(const Goal& goal);

    const std::shared_ptr<const GoalsList>& List() const { return m_List; }

private:
    std::shared_ptr<const GoalsList> m_List;
    std::shared_ptr<const RewardSystem::StateResolver> m_Resolver;
};

// Lights its marker while an offered goal of its groups has a reward waiting.
class GoalsMarkersSet final : public GameView::IGoalsMarkersInfo {
public:
    GoalsMarkersSet(std::string name, std::shared_ptr<const GoalsSelector> selector,
                    std::vector<GoalGroup> groups);

    const std::string& MarkerName() const override { return m_Name; }
    bool IsMarked(std::string_view name) const override;
    // On a narrow post only the goals whose tasks follow it are asked again.
    bool IsMarkedAfter(ProjectUtils::PostScopes post, Kept& kept) const override;

private:
    // A goal of the groups whose task a narrow post can change.
    struct Following {
        std::size_t Index;
        bool Experience;
        bool Coins;
    };
    const std::vector<Following>& FollowingGoals() const;

    std::string m_Name;
    std::shared_ptr<const GoalsSelector> m_Selector;
    std::vector<GoalGroup> m_Groups;
    mutable std::size_t m_LastLit = 0;
    // Worked out once for the list, again if it grows.
    mutable std::vector<Following> m_Following;
    mutable std::size_t m_FollowingOf = 0;
};

}  // namespace GoalsSystem

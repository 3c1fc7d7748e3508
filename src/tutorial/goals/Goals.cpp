/*
 * Carries a goal from a done task to a taken reward and decides which goals are offered and which
 * markers are lit. GoalsList completes a goal, hands its reward to the consumer, tells the
 * handlers through GoalsDispatcher and then posts an update. GoalsSelector reads the same list to
 * filter and order the goals of a group. GoalsMarkersSet asks the selector whether a reward is
 * waiting, and remembers the index of the goal that answered so that later questions touch few
 * goals.
 */
#include "tutorial/goals/Goals.h"

#include <algorithm>
#include <limits>

#include "values/Assert.h"

namespace GoalsSystem {

using DebugUtils::Assert;

// A goal starts without a required goal; until SetRequiredGoal links one, nothing holds it back on
// that account.
Goal::Goal(std::string name, GoalGroup group, TaskPtr task, RewardSystem::RewardPtr reward)
    : m_Name(std::move(name)), m_Group(group), m_Task(std::move(task)), m_Reward(std::move(reward)) {
    Assert::IsNotEmpty(m_Name);
    Assert::IsTrue(m_Task != nullptr);
    Assert::IsTrue(m_Reward != nullptr);
}

void GoalsDispatcher::AddHandler(std::shared_ptr<IGoalsHandler> handler) {
    // Null and already added handlers are ignored, so each handler is told once per completed
    // goal.
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void GoalsDispatcher::RemoveHandler(const std::shared_ptr<IGoalsHandler>& handler) {
    std::erase(m_Handlers, handler);
}

void GoalsDispatcher::OnCompleted(const Goal& goal) {
    // A handler may remove itself while told.
    const auto handlers = m_Handlers;
    // The copy also shares ownership, so a handler removed during the round stays alive and is
    // still told; one added during it is first told of the next goal.
    for (const auto& handler : handlers) {
        handler->OnCompleted(goal);
    }
}

void StatisticsGoalsHandler::OnCompleted(const Goal& goal) {
    if (!m_Reporter || (goal.Group() != GoalGroup::Main && goal.Group() != GoalGroup::Global)) {
        return;
    }
    Statistics::IReporter::Parameters parameters;
    parameters[std::string(IdParameter)] = goal.Name();
    m_Reporter->LogEvent(EventName, parameters);
}

GoalsList::GoalsList(std::vector<GoalPtr> goals, std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                     std::shared_ptr<GoalsDispatcher> dispatcher,
                     std::shared_ptr<ProjectUtils::UpdateDispatcher> update)
    : m_Goals(std::move(goals)),
      m_Consumer(std::move(consumer)),
      m_Dispatcher(std::move(dispatcher)),
      m_Update(std::move(update)) {
    // The update dispatcher is not required: without it Complete just skips the post.
    Assert::IsTrue(m_Consumer != nullptr);
    Assert::IsTrue(m_Dispatcher != nullptr);
}

GoalPtr GoalsList::Find(std::string_view name) const {
    const auto it = std::find_if(m_Goals.begin(), m_Goals.end(),
                                 [name](const GoalPtr& goal) { return goal->Name() == name; });
    return it == m_Goals.end() ? nullptr : *it;
}

// The order matters. Marking the goal first makes HasReward false, so a second call, even one made
// from inside the consumer or a handler, returns before the reward is consumed again. Handlers run
// after the reward was consumed, and the post comes last, when the goal's new state is in place.
void GoalsList::Complete(Goal& goal) {
    if (!goal.HasReward()) {
        return;
    }
    goal.Complete();
    m_Consumer->Consume(goal.GetReward());
    m_Dispatcher->OnCompleted(goal);
    if (m_Update) {
        m_Update->Post();
    }
}

bool GoalsList::HasReward() const {
    return std::any_of(m_Goals.begin(), m_Goals.end(), [](const GoalPtr& goal) { return goal->HasReward(); });
}

// Clears only the taken marks, not the tasks: a goal whose task still reads as done has its reward
// waiting again.
void GoalsList::ResetAllGoals() {
    for (const auto& goal : m_Goals) {
        goal->Reset();
    }
}

std::vector<GoalPtr> GoalsList::GetAllCompletedGoals() const {
    std::vector<GoalPtr> completed;
    std::copy_if(m_Goals.begin(), m_Goals.end(), std::back_inserter(completed),
                 [](const GoalPtr& goal) { return goal->IsCompleted(); });
    return completed;
}

GoalsSelector::GoalsSelector(std::shared_ptr<const GoalsList> list,
                             std::shared_ptr<const RewardSystem::StateResolver> resolver)
    : m_List(std::move(list)), m_Resolver(std::move(resolver)) {
    Assert::IsTrue(m_List != nullptr);
}

bool GoalsSelector::IsAvailable(const Goal& goal) const {
    return goal.IsCompleted() || CouldBeCompleted(goal);
}

// Ignores the goal's own taken mark, which IsAvailable checks first. Without a resolver no reward
// counts as useless.
bool GoalsSelector::CouldBeCompleted(const Goal& goal) const {
    // The rewards' state is the dearest question: asked last.
    return goal.CouldBeCompleted() && IsRequiredGoalCompleted(goal) &&
           !(m_Resolver && m_Resolver->IsUseless(goal.GetReward()));
}

std::vector<GoalPtr> GoalsSelector::GetGoals(GoalGroup group) const {
    std::vector<GoalPtr> goals;
    for (const auto& goal : *m_List) {
        if (goal->Group() == group && IsAvailable(*goal)) {
            goals.push_back(goal);
        }
    }
    // The sort must be stable to keep catalogue order among equals. Goals A (open), B (waiting), C
    // (completed) and D (waiting) get 1, 0, -1 and 0, which gives C, B, D, A.
    std::stable_sort(goals.begin(), goals.end(),
                     [](const GoalPtr& a, const GoalPtr& b) { return GetOrder(*a) < GetOrder(*b); });
    // Cutting after the sort means that a lower limit would drop open goals before waiting or
    // completed ones.
    const auto limit = static_cast<std::size_t>(GetVisibleItemsInGroup(group));
    if (goals.size() > limit) {
        goals.resize(limit);
    }
    return goals;
}

bool GoalsSelector::HasReward(std::initializer_list<GoalGroup> groups) const {
    // The explicit vector picks the other overload; passing the list on as it is would call this
    // method again without end.
    return HasReward(std::vector<GoalGroup>(groups));
}

bool GoalsSelector::HasReward(const std::vector<GoalGroup>& groups) const {
    std::size_t last = 0;
    return HasReward(groups, last);
}

bool GoalsSelector::HasReward(const std::vector<GoalGroup>& groups, std::size_t& last) const {
    // The reward's own check first: the availability asks the rewards' state, and a badge asks
    // this on every post of the coins.
    const auto lit = [&](const GoalPtr& goal) { return IsLit(groups, *goal); };
    const std::vector<GoalPtr>& goals = m_List->Goals();
    // The index is only a hint: one past the end or of a goal no longer lit leads to the full
    // search. If goal 4 has gone out and goal 1 is lit, the search moves the index from 4 to 1; if
    // none is lit, it stays as it was.
    if (last < goals.size() && lit(goals[last])) {
        return true;
    }
    const auto it = std::find_if(goals.begin(), goals.end(), lit);
    if (it == goals.end()) {
        return false;
    }
    last = static_cast<std::size_t>(it - goals.begin());
    return true;
}

// The cheap checks run before the availability. HasReward is false for a completed goal, so here
// IsAvailable always comes down to CouldBeCompleted.
bool GoalsSelector::IsLit(const std::vector<GoalGroup>& groups, const Goal& goal) const {
    return std::find(groups.begin(), groups.end(), goal.Group()) != groups.end() && goal.HasReward() &&
           IsAvailable(goal);
}

int GoalsSelector::GetOrder(const Goal& goal) {
    if (goal.IsCompleted()) {
        return -1;
    }
    return goal.HasReward() ? 0 : 1;
}

std::int32_t GoalsSelector::GetVisibleItemsInGroup(GoalGroup) {
    return std::numeric_limits<std::int32_t>::max();
}

// A required goal counts once its reward is taken; its task being done is not enough.
bool GoalsSelector::IsRequiredGoalCompleted(const Goal& goal) {
    return !goal.RequiredGoal() || goal.RequiredGoal()->IsCompleted();
}

GoalsMarkersSet::GoalsMarkersSet(std::string name, std::shared_ptr<const GoalsSelector> selector,
                                 std::vector<GoalGroup> groups)
    : m_Name(std::move(name)), m_Selector(std::move(selector)), m_Groups(std::move(groups)) {
    Assert::IsNotEmpty(m_Name);
    Assert::IsTrue(m_Selector != nullptr);
}

// Any other marker's name is answered without asking a goal. This path keeps its own hint,
// m_LastLit, apart from the caller's Kept.
bool GoalsMarkersSet::IsMarked(std::string_view name) const {
    return name == m_Name && m_Selector->HasReward(m_Groups, m_LastLit);
}

const std::vector<GoalsMarkersSet::Following>& GoalsMarkersSet::FollowingGoals() const {
    const std::vector<GoalPtr>& goals = m_Selector->List()->Goals();
    // The list's size alone tells whether the entries are current. That holds because a goal has
    // no setter for its group or task and GoalsList has no method that swaps its goals.
    if (m_FollowingOf != goals.size()) {
        m_Following.clear();
        for (std::size_t i = 0; i < goals.size(); ++i) {
            const Goal& goal = *goals[i];
            if (std::find(m_Groups.begin(), m_Groups.end(), goal.Group()) == m_Groups.end()) {
                continue;
            }
            // A task with the default Follows answers false to both scopes and gets no entry; a
            // TargetValueTask answers true to both.
            const bool experience = goal.GetTask()->Follows(ProjectUtils::UpdateScope::Experience);
            const bool coins = goal.GetTask()->Follows(ProjectUtils::UpdateScope::Coins);
            if (experience || coins) {
                m_Following.push_back(Following{i, experience, coins});
            }
        }
        m_FollowingOf = goals.size();
    }
    return m_Following;
}

bool GoalsMarkersSet::IsMarkedAfter(ProjectUtils::PostScopes post, Kept& kept) const {
    const std::vector<GoalPtr>& goals = m_Selector->List()->Goals();
    const auto whole = [&] {
        kept.On = m_Selector->HasReward(m_Groups, kept.Lit);
        kept.Known = true;
        return kept.On;
    };
    // A narrow check builds on the previous answer, so everything is asked again when there is
    // none, when the post may change anything, or when the kept index lies outside the list.
    if (!kept.Known || post.IsAnything() || (kept.On && kept.Lit >= goals.size())) {
        return whole();
    }
    const std::vector<Following>& following = FollowingGoals();
    const auto reached = [&](const Following& entry) { return post.Reaches(entry.Experience, entry.Coins); };
    if (kept.On) {
        // The goal that lit it stays lit unless the post can change it.
        const auto it = std::find_if(following.begin(), following.end(),
                                     [&](const Following& entry) { return entry.Index == kept.Lit; });
        if (it == following.end() || !reached(*it) || m_Selector->IsLit(m_Groups, *goals[kept.Lit])) {
            return true;
        }
        // The kept goal went out, but another may have been lit all along behind it, even one this
        // post cannot change, so the following goals alone would not do.
        return whole();
    }
    // None was lit: only a goal the post can change may be now.
    for (const Following& entry : following) {
        if (reached(entry) && m_Selector->IsLit(m_Groups, *goals[entry.Index])) {
            kept.On = true;
            // Keeping the index lets the next narrow post start from this goal.
            kept.Lit = entry.Index;
            return true;
        }
    }
    return false;
}

}  // namespace GoalsSystem

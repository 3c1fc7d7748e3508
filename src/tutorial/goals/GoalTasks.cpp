/*
 * Builds the goal tasks and keeps the counter they read. A report raises the counter of an Event,
 * and an EventTask holding that same event compares the counter with its target whenever it is
 * asked. The other tasks also store their source, be it a predicate, a list of items or the
 * quests' progress, rather than a result, so they need no notification when the game changes.
 */
#include "tutorial/goals/GoalTasks.h"

#include <algorithm>

namespace GoalsSystem {

using DebugUtils::Assert;

Event::Event(std::string name, std::string itemName, Test isActive, Test isPossible)
    : m_Name(std::move(name)),
      m_ItemName(std::move(itemName)),
      m_IsActive(std::move(isActive)),
      m_IsPossible(std::move(isPossible)) {
    Assert::IsNotEmpty(m_Name);
}

// The activity test is asked at the moment of the report; a report ignored then is not made up for
// when the event becomes active.
void Event::Report(std::uint32_t count) {
    if (IsActive()) {
        m_Counter += count;
    }
}

EventTask::EventTask(std::shared_ptr<const Event> event, std::uint32_t target)
    : m_Event(std::move(event)), m_Target(target) {
    Assert::IsTrue(m_Event != nullptr);
    // A target of 0 would be met before the first report, as the counter starts at 0.
    Assert::IsTrue(m_Target != 0);
}

// The base is initialised before m_Name, so the lambda copies the name and only then is it moved
// into the member; moving it into the lambda would leave m_Name without it. An empty predicate
// makes the task read as not done instead of throwing.
BusinessTask::BusinessTask(std::string businessName, IsBought isBought)
    : ConditionTask(
          [name = businessName, isBought = std::move(isBought)] { return isBought && isBought(name); }),
      m_Name(std::move(businessName)) {
    Assert::IsNotEmpty(m_Name);
}

JobTask::JobTask(std::string jobName, IsReached isReached)
    : ConditionTask(
          [name = jobName, isReached = std::move(isReached)] { return isReached && isReached(name); }),
      m_Name(std::move(jobName)) {
    Assert::IsNotEmpty(m_Name);
}

// Reads the size from m_Items, as the parameter is already moved from; this needs m_Items declared
// before m_Target. With 12 items a target of 0 becomes 12, while 5 stays 5.
CollectionTask::CollectionTask(CollectionType type, Items items, std::uint32_t target)
    : m_Type(type),
      m_Items(std::move(items)),
      m_Target(target == 0 ? static_cast<std::uint32_t>(m_Items.size()) : target) {}

// Counts anew on each call; a null entry is taken as not collected.
std::uint32_t CollectionTask::CollectedCount() const {
    return static_cast<std::uint32_t>(std::count_if(
        m_Items.begin(), m_Items.end(), [](const auto& item) { return item && item->IsCollected(); }));
}

CompleteMetaQuestTask::CompleteMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests,
                                             std::string questId)
    : m_Quests(std::move(quests)), m_QuestId(std::move(questId)) {
    Assert::IsTrue(m_Quests != nullptr);
    Assert::IsNotEmpty(m_QuestId);
}

UpgradeMetaQuestTask::UpgradeMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests, std::string questId)
    : m_Quests(std::move(quests)), m_QuestId(std::move(questId)) {
    Assert::IsTrue(m_Quests != nullptr);
    Assert::IsNotEmpty(m_QuestId);
}

CompleteAnyMetaQuestTask::CompleteAnyMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests,
                                                   std::uint32_t target)
    : m_Quests(std::move(quests)), m_Target(target) {
    Assert::IsTrue(m_Quests != nullptr);
    Assert::IsTrue(m_Target != 0);
}

UpgradeAnyMetaQuestTask::UpgradeAnyMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests,
                                                 std::uint32_t target)
    : m_Quests(std::move(quests)), m_Target(target) {
    Assert::IsTrue(m_Quests != nullptr);
    Assert::IsTrue(m_Target != 0);
}

CompleteMetaTask::CompleteMetaTask(std::shared_ptr<const IQuestsProgress> quests)
    : m_Quests(std::move(quests)) {
    Assert::IsTrue(m_Quests != nullptr);
}

SpacePortMetaTask::SpacePortMetaTask(std::shared_ptr<const IQuestsProgress> quests)
    : m_Quests(std::move(quests)) {
    Assert::IsTrue(m_Quests != nullptr);
}

}  // namespace GoalsSystem

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/cars/catalogue/ICollectionItem.h"
#include "frame/IUpdateDispatcher.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace GoalsSystem {

// The names of the goal events, of the tracked values and of the goals others look up.
struct EventsNames {
    static constexpr std::string_view StarCollected = "StarCollected";
    static constexpr std::string_view ActivateCoreItem = "ActivateCoreItem";
    static constexpr std::string_view UpgradeAnyBusiness = "UpgradeAnyBusiness";
    static constexpr std::string_view WinInCardsGame = "WinInCardsGame";
    static constexpr std::string_view WinInTicketsTwoCardsGame = "WinInTicketsTwoCardsGame";
    static constexpr std::string_view WinInStarsTwoCardsGame = "WinInStarsTwoCardsGame";
    static constexpr std::string_view BuyAnyBusinessManager = "BuyAnyBusinessManager";
    static constexpr std::string_view SlotsBigWin = "SlotsBigWin";
    static constexpr std::string_view FinishDeckInGuessCardCoinsGame = "FinishDeckInGuessCardCoinsGame";
    static constexpr std::string_view FinishDeckInGuessCardTicketsGame = "FinishDeckInGuessCardTicketsGame";
    static constexpr std::string_view SlotsSpin = "SlotsSpin";
    static constexpr std::string_view OpenDeposit = "OpenDeposit";
};

struct ValuesNames {
    static constexpr std::string_view MaxCoinsBalance = "MaxCoinsBalance";
};

struct GoalsNames {
    static constexpr std::string_view Final = "FinalGoal";
    static constexpr std::string_view UpgradeExterior = "UpgradeExterior";
};

// How far a task is; a yes/no task is (1, 1) or (0, 1). A count is not capped at the target.
struct Progress {
    std::uint32_t CurrentValue = 0;
    std::uint32_t TargetValue = 0;

    friend bool operator==(const Progress&, const Progress&) = default;
};

class ITask {
public:
    virtual ~ITask() = default;
    virtual Progress GetProgress() const = 0;
    virtual bool IsCompleted() const = 0;
    // False hides a goal that is not completed yet.
    virtual bool CouldBeCompleted() const { return true; }
    // Whether a post of the scope can change the task: most are done by what the player does,
    // which posts anything.
    virtual bool Follows(ProjectUtils::UpdateScope scope) const { return scope == ProjectUtils::UpdateScope::Anything; }
};

using TaskPtr = std::shared_ptr<const ITask>;

// A task about one item, whose name the texts and icons use.
class IItemTask {
public:
    virtual ~IItemTask() = default;
    virtual const std::string& ItemName() const = 0;
};

// A named counter of one game event in this life. Reports are ignored while its activity test says
// no; its tasks cannot be done while its possibility test says no.
class Event {
public:
    using Test = std::function<bool(std::string_view eventName)>;

    Event(std::string name, std::string itemName = {}, Test isActive = {}, Test isPossible = {});

    const std::string& Name() const { return m_Name; }
    const std::string& ItemName() const { return m_ItemName; }
    std::uint32_t Counter() const { return m_Counter; }
    // The save key: the name, then the item name.
    std::string GetFullName() const { return m_Name + m_ItemName; }

    void Report(std::uint32_t count);
    bool IsActive() const { return !m_IsActive || m_IsActive(m_Name); }
    bool IsPossible() const { return !m_IsPossible || m_IsPossible(m_Name); }
    void Reset(std::uint32_t count) { m_Counter = count; }

private:
    std::string m_Name;
    std::string m_ItemName;
    std::uint32_t m_Counter = 0;
    Test m_IsActive;
    Test m_IsPossible;
};

using EventPtr = std::shared_ptr<Event>;

class EventTask final : public ITask, public IItemTask {
public:
    EventTask(std::shared_ptr<const Event> event, std::uint32_t target);

    const std::string& EventName() const { return m_Event->Name(); }
    const std::string& ItemName() const override { return m_Event->ItemName(); }
    std::uint32_t CurrentEventsCount() const { return m_Event->Counter(); }
    std::uint32_t TargetEventsCount() const { return m_Target; }

    Progress GetProgress() const override { return {m_Event->Counter(), m_Target}; }
    bool IsCompleted() const override { return m_Event->Counter() >= m_Target; }
    bool CouldBeCompleted() const override { return m_Event->IsPossible(); }

private:
    std::shared_ptr<const Event> m_Event;
    std::uint32_t m_Target;
};

// A yes/no task over a condition read at every call.
class ConditionTask : public ITask {
public:
    using Condition = std::function<bool()>;

    explicit ConditionTask(Condition condition) : m_Condition(std::move(condition)) {
        DebugUtils::Assert::IsTrue(static_cast<bool>(m_Condition));
    }

    Progress GetProgress() const override { return {IsCompleted() ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return m_Condition(); }

private:
    Condition m_Condition;
};

// A business of the chain is bought.
class BusinessTask final : public ConditionTask, public IItemTask {
public:
    using IsBought = std::function<bool(std::string_view businessName)>;

    BusinessTask(std::string businessName, IsBought isBought);
    const std::string& ItemName() const override { return m_Name; }

private:
    std::string m_Name;
};

// The best job of this life is this job or a later one.
class JobTask final : public ConditionTask {
public:
    using IsReached = std::function<bool(std::string_view jobName)>;

    JobTask(std::string jobName, IsReached isReached);
    const std::string& JobName() const { return m_Name; }

private:
    std::string m_Name;
};

enum class CollectionType { Cars = 0, UpgradedCars = 1, Houses = 2 };

// Enough items of a collection collected; a target of 0 is the whole collection.
class CollectionTask final : public ITask {
public:
    using Items = std::vector<std::shared_ptr<const GameCollection::ICollectionItem>>;

    CollectionTask(CollectionType type, Items items, std::uint32_t target);

    CollectionType Type() const { return m_Type; }
    bool IsFullCollectionTask() const { return m_Target == m_Items.size(); }
    Progress GetProgress() const override { return {CollectedCount(), m_Target}; }
    bool IsCompleted() const override { return CollectedCount() >= m_Target; }

private:
    std::uint32_t CollectedCount() const;

    CollectionType m_Type;
    Items m_Items;
    std::uint32_t m_Target;
};

// A value of the life, such as the best coins balance, reached a target.
template <class T>
class TargetValueTask final : public ITask {
public:
    using Value = std::function<T()>;

    TargetValueTask(std::string valueName, Value value, T target)
        : m_ValueName(std::move(valueName)), m_Value(std::move(value)), m_Target(std::move(target)) {
        DebugUtils::Assert::IsTrue(static_cast<bool>(m_Value));
    }

    const std::string& ValueName() const { return m_ValueName; }
    const T& TargetValue() const { return m_Target; }
    Progress GetProgress() const override { return {IsCompleted() ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return m_Value() >= m_Target; }
    // A value of the life, such as the coins, moves with the days.
    bool Follows(ProjectUtils::UpdateScope) const override { return true; }

private:
    std::string m_ValueName;
    Value m_Value;
    T m_Target;
};

// What the rocket tasks read of the meta game: a part is completed with any grade bought and
// upgraded with a grade after its first.
class IQuestsProgress {
public:
    virtual ~IQuestsProgress() = default;
    virtual bool IsSpacePortBuilt() const = 0;
    virtual std::uint32_t GetCompletedQuestsCount() const = 0;
    virtual std::uint32_t GetUpgradedQuestsCount() const = 0;
    virtual bool IsCompleted(std::string_view questId) const = 0;
    virtual bool IsUpgraded(std::string_view questId) const = 0;
    // The rocket was launched.
    virtual bool IsMetaCompleted() const = 0;
};

class CompleteMetaQuestTask final : public ITask, public IItemTask {
public:
    CompleteMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests, std::string questId);
    const std::string& ItemName() const override { return m_QuestId; }
    Progress GetProgress() const override { return {IsCompleted() ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return m_Quests->IsCompleted(m_QuestId); }

private:
    std::shared_ptr<const IQuestsProgress> m_Quests;
    std::string m_QuestId;
};

class UpgradeMetaQuestTask final : public ITask, public IItemTask {
public:
    UpgradeMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests, std::string questId);
    const std::string& ItemName() const override { return m_QuestId; }
    Progress GetProgress() const override { return {IsCompleted() ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return m_Quests->IsUpgraded(m_QuestId); }

private:
    std::shared_ptr<const IQuestsProgress> m_Quests;
    std::string m_QuestId;
};

class CompleteAnyMetaQuestTask final : public ITask {
public:
    CompleteAnyMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests, std::uint32_t target);
    Progress GetProgress() const override { return {m_Quests->GetCompletedQuestsCount(), m_Target}; }
    bool IsCompleted() const override { return m_Quests->GetCompletedQuestsCount() >= m_Target; }

private:
    std::shared_ptr<const IQuestsProgress> m_Quests;
    std::uint32_t m_Target;
};

class UpgradeAnyMetaQuestTask final : public ITask {
public:
    UpgradeAnyMetaQuestTask(std::shared_ptr<const IQuestsProgress> quests, std::uint32_t target);
    Progress GetProgress() const override { return {m_Quests->GetUpgradedQuestsCount(), m_Target}; }
    bool IsCompleted() const override { return m_Quests->GetUpgradedQuestsCount() >= m_Target; }

private:
    std::shared_ptr<const IQuestsProgress> m_Quests;
    std::uint32_t m_Target;
};

class CompleteMetaTask final : public ITask {
public:
    explicit CompleteMetaTask(std::shared_ptr<const IQuestsProgress> quests);
    Progress GetProgress() const override { return {IsCompleted() ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return m_Quests->IsMetaCompleted(); }

private:
    std::shared_ptr<const IQuestsProgress> m_Quests;
};

class SpacePortMetaTask final : public ITask {
public:
    explicit SpacePortMetaTask(std::shared_ptr<const IQuestsProgress> quests);
    Progress GetProgress() const override { return {IsCompleted() ? 1U : 0U, 1U}; }
    bool IsCompleted() const override { return m_Quests->IsSpacePortBuilt(); }

private:
    std::shared_ptr<const IQuestsProgress> m_Quests;
};

}  // namespace GoalsSystem

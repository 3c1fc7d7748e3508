/*
 * Declares the builder of the goal catalogue and the bundle of game lookups it is given. The
 * caller fills GoalsSources and passes it to the constructor, after which the goals and events are
 * ready to read. Reporters are then connected to the events found by name, while goals are checked
 * through their tasks. The private methods are steps of that one construction and are not meant to
 * run later.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/model/IReward.h"
#include "tutorial/goals/GoalTasks.h"
#include "tutorial/goals/Goals.h"
#include "values/BigNumber.h"
#include "values/Duration.h"

namespace GoalsSystem {

// What the catalogue's tasks and events read of the game, each looked up at every call.
struct GoalsSources {
    // May be left empty, in which case business upgrades always count.
    std::function<bool()> IsTutorialRunning;
    // May be left empty, in which case managers count as buyable. The builder asks it only about
    // "Business".
    std::function<bool(std::string_view booster)> IsBoosterUnlimited;
    // Handed to the business tasks as it is: the builder puts no fallback in place of an empty
    // function.
    std::function<bool(std::string_view business)> IsBusinessBought;
    // The best job of this life is this job or a later one.
    std::function<bool(std::string_view job)> IsJobReached;
    // May be left empty; the balance goal then compares against a default BigNumber.
    std::function<ProjectUtils::BigNumber()> BestBalance;
    // The length of each of these lists matters, because a goal with a count of 0 asks for all of
    // its items.
    CollectionTask::Items Cars;
    CollectionTask::Items UpgradedCars;
    CollectionTask::Items Houses;
    // Must not be null. The pointer is shared with the quest tasks, so later changes behind it
    // show up in their progress.
    std::shared_ptr<const IQuestsProgress> Quests;
    // Read once while the catalogue is built; changing it afterwards adds or removes no goal.
    bool HouseCollectionAvailable = true;
};

// Business upgrades made inside a tutorial stage do not count.
class EventsActivationCondition {
public:
    // An empty function is accepted and means that no tutorial is running.
    explicit EventsActivationCondition(std::function<bool()> isTutorialRunning)
        : m_IsTutorialRunning(std::move(isTutorialRunning)) {}
    bool IsActive(std::string_view eventName) const;

private:
    std::function<bool()> m_IsTutorialRunning;
};

// The fixed catalogue of goals and the events they count, built once in its binding order.
class GoalsBuilder {
public:
    static constexpr ProjectUtils::Duration FiveMinutes = ProjectUtils::Duration::Minutes(5);
    static constexpr ProjectUtils::Duration TenMinutes = ProjectUtils::Duration::Minutes(10);
    static constexpr std::uint32_t WinPosSpins = 15;
    static constexpr std::string_view DepositConditions = "100%";
    // Used by both GlobalGoal2 and HouseCollection6, so a new last job changes the two together.
    static constexpr std::string_view LastJob = "Job7.9";
    // Written out in full, so it has to keep the form that BusinessName(25) produces.
    static constexpr std::string_view LastBusiness = "business_25";

    // Builds the whole catalogue before it returns.
    explicit GoalsBuilder(GoalsSources sources);

    // The reference points into the builder, so it must not be used after the builder is gone;
    // copied GoalPtr values may be.
    const std::vector<GoalPtr>& GetGoals() const { return m_Goals; }
    // Lists the events in creation order, with a shared event appearing once however many goals
    // count it.
    const std::vector<EventPtr>& GetEvents() const { return m_Events; }
    std::vector<EventPtr> GetEvents(std::string_view eventName) const;
    // Returns null for an unknown name, so check the result unless the name is known to be in the
    // catalogue.
    EventPtr GetEvent(std::string_view eventName) const;

    bool IsBusinessManagerCouldBeBought() const;
    static std::optional<std::string_view> GetFinishDeckInGuessCardEventName(std::string_view gameName);
    static std::optional<std::string_view> GetWinInTwoCardsGameEventName(std::string_view gameName);
    // "business_" and the number counted from 1.
    static std::string BusinessName(std::uint32_t number);

private:
    // An empty isPossible stands for an event without a test of its own.
    EventPtr CreateEvent(std::string_view eventName, std::string itemName, Event::Test isPossible = {});
    // Not suited to events that are told apart by their item, since only the event name is
    // compared.
    EventPtr GetOrCreateEvent(std::string_view eventName, Event::Test isPossible = {});
    void CreateGoals();
    GoalPtr Add(std::string name, GoalGroup group, TaskPtr task, RewardSystem::RewardPtr reward);

    GoalPtr CreateBuyBusinessGoal(std::string name, std::string business, RewardSystem::RewardPtr reward,
                                  GoalGroup group);
    GoalPtr CreateOpenDepositGoal(std::string name, std::uint32_t count, RewardSystem::RewardPtr reward,
                                  GoalGroup group);
    GoalPtr CreateCoreItemGoal(std::string name, std::string item, RewardSystem::RewardPtr reward,
                               GoalGroup group);
    GoalPtr CreateEventGoal(std::string name, std::string_view eventName, std::uint32_t count,
                            RewardSystem::RewardPtr reward, GoalGroup group, Event::Test isPossible = {});
    GoalPtr CreateCollectionGoal(std::string name, CollectionType type, std::uint32_t count,
                                 RewardSystem::RewardPtr reward, GoalGroup group);
    GoalPtr CreateMaxBalanceGoal(std::string name, std::uint32_t balance, RewardSystem::RewardPtr reward);
    GoalPtr CreateBuildSpacePortGoal(std::string name, RewardSystem::RewardPtr reward, GoalGroup group);
    GoalPtr CreateCompleteMetaQuestGoal(std::string name, std::uint32_t count, RewardSystem::RewardPtr reward,
                                        GoalGroup group);
    GoalPtr CreateUpgradeMetaQuestGoal(std::string name, std::uint32_t count, RewardSystem::RewardPtr reward,
                                       GoalGroup group);
    GoalPtr CreateCompleteMetaGoal(std::string name, RewardSystem::RewardPtr reward, GoalGroup group);
    // A house of the collection, named like its goal, is the reward.
    GoalPtr CreateHouseGoal(std::string name, TaskPtr task);
    GoalPtr CreateHouseEventGoal(std::string name, std::string_view eventName, std::uint32_t count);

    // Must stay declared above m_Condition, whose initialiser reads from it.
    GoalsSources m_Sources;
    EventsActivationCondition m_Condition;
    // Filled during construction only; no public method changes either vector.
    std::vector<GoalPtr> m_Goals;
    std::vector<EventPtr> m_Events;
};

}  // namespace GoalsSystem

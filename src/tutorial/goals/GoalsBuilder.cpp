/*
 * Builds the fixed catalogue of goals and the events behind them in one pass that the constructor
 * starts. The goal methods pair a task with a reward and hand both to Add, so the call order in
 * CreateGoals becomes the order of m_Goals. Goals that count events also register an event in
 * m_Events, where reporters later find it by name. Tasks and events reach the game through the
 * callbacks, lists and quest progress kept in m_Sources, and the builder stores no progress of its
 * own.
 */
#include "tutorial/goals/GoalsBuilder.h"

#include <algorithm>

#include "economy/bank/BankDepositReward.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "values/Assert.h"

namespace GoalsSystem {

namespace {

using RewardSystem::RewardPtr;

// The view is copied into an owned string, so the reward does not depend on the storage behind the
// name.
RewardPtr Booster(std::string_view name, ProjectUtils::Duration duration) {
    return std::make_shared<RewardSystem::BoosterReward>(std::string(name), duration);
}
RewardPtr Coins(std::uint32_t amount) {
    return std::make_shared<RewardSystem::CoinsReward>(amount);
}
RewardPtr Tickets(std::uint32_t count) {
    return std::make_shared<RewardSystem::TicketsReward>(count);
}
// Spin rewards take no amount: each one carries the builder's public constant, 15.
RewardPtr Spins() {
    return std::make_shared<RewardSystem::WinPosSpinsReward>(GoalsBuilder::WinPosSpins);
}
RewardPtr Years(std::uint32_t years) {
    return RewardSystem::LifeTimeReward::FromYears(years);
}
// Goals that pay nothing still get a reward object, so Add is called the same way for them as for
// the others.
RewardPtr Empty() {
    return RewardSystem::EmptyReward::Instance();
}
// The currency set holds just the one currency passed in, such as 50 tickets for Goal28 or 25
// stars for Goal38.
RewardPtr Deposit(BankSystem::Currency currency) {
    return std::make_shared<BankSystem::BankDepositReward>(std::string(GoalsBuilder::DepositConditions),
                                                           BankSystem::CurrencySet{currency});
}

}  // namespace

// Only UpgradeAnyBusiness is gated; other names pass without the callback being asked. An empty
// callback counts as no tutorial running, and it is tested before the call because invoking an
// empty std::function throws.
bool EventsActivationCondition::IsActive(std::string_view eventName) const {
    return eventName != EventsNames::UpgradeAnyBusiness || !m_IsTutorialRunning || !m_IsTutorialRunning();
}

// m_Condition copies its callback out of m_Sources, not out of the moved-from parameter. This
// works because the header declares m_Sources before m_Condition, and members are initialised in
// declaration order.
GoalsBuilder::GoalsBuilder(GoalsSources sources)
    : m_Sources(std::move(sources)), m_Condition(m_Sources.IsTutorialRunning) {
    // The quest progress goes unchecked into several tasks created below, so it is asserted before
    // the catalogue is built.
    DebugUtils::Assert::IsTrue(m_Sources.Quests != nullptr);
    CreateGoals();
}

// Several events can share a name: ActivateCoreItem has one for each core item goal, nine in all.
// The matches come back in creation order, and an unknown name gives an empty vector.
std::vector<EventPtr> GoalsBuilder::GetEvents(std::string_view eventName) const {
    std::vector<EventPtr> events;
    std::copy_if(m_Events.begin(), m_Events.end(), std::back_inserter(events),
                 [eventName](const EventPtr& event) { return event->Name() == eventName; });
    return events;
}

// Returns the first event created under the name, or null when there is none. For ActivateCoreItem
// that is just the Job2.5 event, so callers who want all of them use GetEvents.
EventPtr GoalsBuilder::GetEvent(std::string_view eventName) const {
    const auto it = std::find_if(m_Events.begin(), m_Events.end(),
                                 [eventName](const EventPtr& event) { return event->Name() == eventName; });
    return it == m_Events.end() ? nullptr : *it;
}

// Keep this rule the same as managerPossible in CreateGoals, which decides whether the manager
// goals can be completed. Without a callback the booster counts as limited and managers as
// buyable.
bool GoalsBuilder::IsBusinessManagerCouldBeBought() const {
    return !m_Sources.IsBoosterUnlimited || !m_Sources.IsBoosterUnlimited("Business");
}

// Names are matched exactly, and any other game, GuessCardStars included, has no finish event and
// gives nullopt.
std::optional<std::string_view> GoalsBuilder::GetFinishDeckInGuessCardEventName(std::string_view gameName) {
    if (gameName == "GuessCardCoins") {
        return EventsNames::FinishDeckInGuessCardCoinsGame;
    }
    if (gameName == "GuessCardTickets") {
        return EventsNames::FinishDeckInGuessCardTicketsGame;
    }
    return std::nullopt;
}

// Only the tickets and stars games have a win event of their own. TwoCardsCoins gives nullopt
// here, although its wins can still count towards WinInCardsGame.
std::optional<std::string_view> GoalsBuilder::GetWinInTwoCardsGameEventName(std::string_view gameName) {
    if (gameName == "TwoCardsTickets") {
        return EventsNames::WinInTicketsTwoCardsGame;
    }
    if (gameName == "TwoCardsStars") {
        return EventsNames::WinInStarsTwoCardsGame;
    }
    return std::nullopt;
}

// The number is not padded: 2 gives "business_2", which is the name IsBusinessBought is asked
// about for Goal7.
std::string GoalsBuilder::BusinessName(std::uint32_t number) {
    return "business_" + std::to_string(number);
}

// Adds a new event without looking for one of the same name. The activation lambda holds a copy of
// the condition instead of a pointer to the builder, so it does not rely on the builder's address
// or lifetime.
EventPtr GoalsBuilder::CreateEvent(std::string_view eventName, std::string itemName, Event::Test isPossible) {
    auto event = std::make_shared<Event>(
        std::string(eventName), std::move(itemName),
        [condition = m_Condition](std::string_view name) { return condition.IsActive(name); },
        std::move(isPossible));
    m_Events.push_back(event);
    return event;
}

// Goals that count the same thing share one event and so one counter. When the event already
// exists, the isPossible passed in is dropped and the first creator's test stays in force, so
// goals sharing an event should pass the same test.
EventPtr GoalsBuilder::GetOrCreateEvent(std::string_view eventName, Event::Test isPossible) {
    if (auto event = GetEvent(eventName)) {
        return event;
    }
    return CreateEvent(eventName, {}, std::move(isPossible));
}

// The one place that appends to m_Goals. It does not check for duplicate names, so each caller has
// to pick a name that is not yet taken.
GoalPtr GoalsBuilder::Add(std::string name, GoalGroup group, TaskPtr task, RewardSystem::RewardPtr reward) {
    auto goal = std::make_shared<Goal>(std::move(name), group, std::move(task), std::move(reward));
    m_Goals.push_back(goal);
    return goal;
}

GoalPtr GoalsBuilder::CreateBuyBusinessGoal(std::string name, std::string business,
                                            RewardSystem::RewardPtr reward, GoalGroup group) {
    return Add(std::move(name), group,
               std::make_shared<BusinessTask>(std::move(business), m_Sources.IsBusinessBought),
               std::move(reward));
}

GoalPtr GoalsBuilder::CreateOpenDepositGoal(std::string name, std::uint32_t count,
                                            RewardSystem::RewardPtr reward, GoalGroup group) {
    return CreateEventGoal(std::move(name), EventsNames::OpenDeposit, count, std::move(reward), group);
}

// Takes CreateEvent, not GetOrCreateEvent, because the lookup goes by event name alone: Goal6 for
// Job3.5 would otherwise be given the Job2.5 event of Goal2. The target is a single activation.
GoalPtr GoalsBuilder::CreateCoreItemGoal(std::string name, std::string item, RewardSystem::RewardPtr reward,
                                         GoalGroup group) {
    auto event = CreateEvent(EventsNames::ActivateCoreItem, std::move(item));
    return Add(std::move(name), group, std::make_shared<EventTask>(event, 1), std::move(reward));
}

// The count belongs to the task and not to the event, which lets goals with different targets
// share one counter.
GoalPtr GoalsBuilder::CreateEventGoal(std::string name, std::string_view eventName, std::uint32_t count,
                                      RewardSystem::RewardPtr reward, GoalGroup group,
                                      Event::Test isPossible) {
    auto event = GetOrCreateEvent(eventName, std::move(isPossible));
    return Add(std::move(name), group, std::make_shared<EventTask>(event, count), std::move(reward));
}

// A count of 0 asks for the whole list: GlobalGoal3 passes 0, and with eight houses its progress
// reads out of 8.
GoalPtr GoalsBuilder::CreateCollectionGoal(std::string name, CollectionType type, std::uint32_t count,
                                           RewardSystem::RewardPtr reward, GoalGroup group) {
    // All three branches are lvalues of one type, so the reference binds to the list inside
    // m_Sources without a copy. Any type other than the two car kinds falls through to the houses.
    const auto& items = type == CollectionType::Cars           ? m_Sources.Cars
                        : type == CollectionType::UpgradedCars ? m_Sources.UpgradedCars
                                                               : m_Sources.Houses;
    return Add(std::move(name), group, std::make_shared<CollectionTask>(type, items, count),
               std::move(reward));
}

// Takes no group, since the goal is always placed in Main.
GoalPtr GoalsBuilder::CreateMaxBalanceGoal(std::string name, std::uint32_t balance,
                                           RewardSystem::RewardPtr reward) {
    // Without a BestBalance source the task gets a callback that returns a default BigNumber, so
    // it never holds an empty function.
    auto value = m_Sources.BestBalance ? m_Sources.BestBalance : [] { return ProjectUtils::BigNumber(); };
    return Add(std::move(name), GoalGroup::Main,
               std::make_shared<TargetValueTask<ProjectUtils::BigNumber>>(
                   std::string(ValuesNames::MaxCoinsBalance), std::move(value),
                   ProjectUtils::BigNumber(static_cast<double>(balance))),
               std::move(reward));
}

GoalPtr GoalsBuilder::CreateBuildSpacePortGoal(std::string name, RewardSystem::RewardPtr reward,
                                               GoalGroup group) {
    return Add(std::move(name), group, std::make_shared<SpacePortMetaTask>(m_Sources.Quests),
               std::move(reward));
}

GoalPtr GoalsBuilder::CreateCompleteMetaQuestGoal(std::string name, std::uint32_t count,
                                                  RewardSystem::RewardPtr reward, GoalGroup group) {
    return Add(std::move(name), group, std::make_shared<CompleteAnyMetaQuestTask>(m_Sources.Quests, count),
               std::move(reward));
}

GoalPtr GoalsBuilder::CreateUpgradeMetaQuestGoal(std::string name, std::uint32_t count,
                                                 RewardSystem::RewardPtr reward, GoalGroup group) {
    return Add(std::move(name), group, std::make_shared<UpgradeAnyMetaQuestTask>(m_Sources.Quests, count),
               std::move(reward));
}

GoalPtr GoalsBuilder::CreateCompleteMetaGoal(std::string name, RewardSystem::RewardPtr reward,
                                             GoalGroup group) {
    return Add(std::move(name), group, std::make_shared<CompleteMetaTask>(m_Sources.Quests),
               std::move(reward));
}

// The goal's name doubles as the item name of its reward, so renaming a house goal also changes
// which item it gives.
GoalPtr GoalsBuilder::CreateHouseGoal(std::string name, TaskPtr task) {
    // The reward has to be made before Add, because the name is moved away in the next statement.
    auto reward = std::make_shared<RewardSystem::ItemReward>(name);
    return Add(std::move(name), GoalGroup::HouseCollection, std::move(task), std::move(reward));
}

// The event is looked up before it is created, so a house goal would join the counter of an
// earlier goal that uses the same event name.
GoalPtr GoalsBuilder::CreateHouseEventGoal(std::string name, std::string_view eventName,
                                           std::uint32_t count) {
    auto event = GetOrCreateEvent(eventName);
    return CreateHouseGoal(std::move(name), std::make_shared<EventTask>(event, count));
}

// The order of these calls is part of the contract: it fixes the order of both m_Goals and
// m_Events, and the catalogue test compares both lists in full. The goal numbers do not follow
// that order, so a new goal's place has to be chosen on purpose.
void GoalsBuilder::CreateGoals() {
    using enum GoalGroup;
    using enum CollectionType;
    // The events outlive nothing of the builder: the test holds its own copy of the lookup.
    const Event::Test managerPossible = [isUnlimited = m_Sources.IsBoosterUnlimited](std::string_view) {
        return !isUnlimited || !isUnlimited("Business");
    };

    CreateBuyBusinessGoal("Goal7", BusinessName(2), Booster("BusinessIncomeX2", FiveMinutes), Main);
    CreateOpenDepositGoal("Goal24", 2, Tickets(5), Main);
    CreateBuyBusinessGoal("Goal8", BusinessName(4), Coins(15000), Main);
    CreateCoreItemGoal("Goal2", "Job2.5", Spins(), Main);
    // Creates the UpgradeAnyBusiness event that Goal10 picks up again below. After ten upgrades
    // this goal stands at 10 of 5 and Goal10 at 10 of 10.
    CreateEventGoal("Goal3", EventsNames::UpgradeAnyBusiness, 5, Booster("JobIncomeX2", FiveMinutes), Main);
    CreateEventGoal("Goal4", EventsNames::WinInCardsGame, 2, Coins(15000), Main);
    // As the first user of BuyAnyBusinessManager, this call decides the event's possibility test.
    // Dropping managerPossible here would remove it for Goal11 too.
    CreateEventGoal("Goal5", EventsNames::BuyAnyBusinessManager, 2, Booster("Immortal", FiveMinutes), Main,
                    managerPossible);
    CreateCollectionGoal("Goal25", Cars, 2, Booster("VizoradoX2", FiveMinutes), Main);
    CreateCoreItemGoal("Goal6", "Job3.5", Coins(15000), Main);
    CreateMaxBalanceGoal("Goal9", 1000000, Booster("Business", FiveMinutes));
    CreateEventGoal("Goal10", EventsNames::UpgradeAnyBusiness, 10,
                    std::make_shared<RewardSystem::StarsReward>(1), Main);
    // The event already exists from Goal5, so the test passed here is not stored. It matters only
    // if this line ever comes before Goal5.
    CreateEventGoal("Goal11", EventsNames::BuyAnyBusinessManager, 5, Tickets(5), Main, managerPossible);
    CreateCoreItemGoal("Goal12", "Job4.8", Spins(), Main);
    CreateCollectionGoal("Goal26", UpgradedCars, 1, Tickets(10), Main);
    CreateCoreItemGoal("Goal13", "Job5.8", Booster("Business", FiveMinutes), Main);
    CreateBuyBusinessGoal("Goal14", BusinessName(8), Tickets(20), Main);
    CreateCoreItemGoal("Goal15", "AdditionalJob5.5", Coins(70000), Main);
    CreateCoreItemGoal("Goal16", "Job6.4", Coins(100000), Main);
    CreateCollectionGoal("Goal27", UpgradedCars, 2, Booster("Immortal", FiveMinutes), Main);
    CreateCoreItemGoal("Goal18", "AdditionalJob6.8", Spins(), Main);
    CreateCoreItemGoal("Goal19", "Job7.4", Tickets(10), Main);
    // The 0 means every car in the list, not a goal that is done from the start.
    CreateCollectionGoal("Goal28", Cars, 0, Deposit(BankSystem::Currency::Tickets(50)), Main);
    CreateBuildSpacePortGoal("Goal29", Booster("TwoCardsX10", TenMinutes), Main);
    CreateCollectionGoal("Goal30", UpgradedCars, 5, Booster("SpeedUp", FiveMinutes), Main);
    CreateCompleteMetaQuestGoal("Goal31", 1, Years(1), Main);
    CreateCollectionGoal("Goal32", UpgradedCars, 8, Booster("Immortal", TenMinutes), Main);
    CreateUpgradeMetaQuestGoal("Goal33", 1, Empty(), Main);
    CreateCollectionGoal("Goal34", Houses, 1, Booster("Business", TenMinutes), Main);
    CreateCompleteMetaQuestGoal("Goal35", 3, Years(2), Main);
    CreateCollectionGoal("Goal36", Houses, 3, std::make_shared<RewardSystem::ItemReward>("Goose"), Main);
    CreateCompleteMetaQuestGoal("Goal37", 7, Empty(), Main);
    CreateCollectionGoal("Goal38", Houses, 7, Deposit(BankSystem::Currency::Stars(25)), Main);
    CreateUpgradeMetaQuestGoal("Goal39", 5, Empty(), Main);
    // Counts an activation of the last job through an event, while HouseCollection6 asks
    // IsJobReached about the same job. The two can therefore be completed at different moments.
    CreateCoreItemGoal("GlobalGoal2", std::string(LastJob), Coins(100000000), Global);
    CreateCollectionGoal("GlobalGoal4", UpgradedCars, 0, Years(5), Global);
    // The flag removes this goal alone. Goal34, Goal36, Goal38 and the HouseCollection goals are
    // created either way.
    if (m_Sources.HouseCollectionAvailable) {
        CreateCollectionGoal("GlobalGoal3", Houses, 0, Tickets(1000), Global);
    }
    CreateCompleteMetaGoal(std::string(GoalsNames::Final), Empty(), Global);
    CreateHouseEventGoal("HouseCollection1", EventsNames::SlotsSpin, 15000);
    CreateHouseEventGoal("HouseCollection2", EventsNames::FinishDeckInGuessCardCoinsGame, 3);
    CreateHouseEventGoal("HouseCollection3", EventsNames::FinishDeckInGuessCardTicketsGame, 3);
    CreateHouseEventGoal("HouseCollection4", EventsNames::WinInTicketsTwoCardsGame, 15);
    CreateHouseEventGoal("HouseCollection5", EventsNames::WinInStarsTwoCardsGame, 15);
    // The last three house goals read the game's state directly and register no event, so no
    // reporter has to feed them.
    CreateHouseGoal("HouseCollection6",
                    std::make_shared<JobTask>(std::string(LastJob), m_Sources.IsJobReached));
    CreateHouseGoal("HouseCollection7",
                    std::make_shared<BusinessTask>(std::string(LastBusiness), m_Sources.IsBusinessBought));
    CreateHouseGoal("HouseCollection8", std::make_shared<UpgradeAnyMetaQuestTask>(m_Sources.Quests, 5));
    // Shares its kind of task with HouseCollection8 but needs 7 upgraded quests instead of 5, so
    // with 6 upgraded only the house goal is done.
    Add(std::string(GoalsNames::UpgradeExterior), Unspecified,
        std::make_shared<UpgradeAnyMetaQuestTask>(m_Sources.Quests, 7), Empty());
}

}  // namespace GoalsSystem

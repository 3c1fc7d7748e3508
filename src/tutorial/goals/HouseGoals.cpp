/*
 * Shows the goals of the house group as houses and leads the player from one of them to the place
 * where its task is done. The items are picked from the goals list once, at construction, while an
 * item's state is worked out anew on each request. A request to go asks the transfers in turn
 * until one accepts the task. Event tasks are matched by event name, through tables of the shape
 * given at the end.
 */
#include "tutorial/goals/HouseGoals.h"

namespace GoalsSystem {

HouseItem::HouseItem(std::shared_ptr<const GameCollection::SimpleCollection> collection,
                     std::shared_ptr<const Goal> goal)
    : m_Collection(std::move(collection)), m_Goal(std::move(goal)) {
    DebugUtils::Assert::IsTrue(m_Goal != nullptr);
}

GameCollection::SimpleItemState HouseItem::GetState() const {
    using State = GameCollection::SimpleItemState;
    // Either condition is enough. The house is looked up by the goal's name, so the two names must
    // stay equal. Without a collection only the goal's own completion counts.
    if ((m_Collection && m_Collection->IsCollected(m_Goal->Name())) || m_Goal->IsCompleted()) {
        return State::Completed;
    }
    // Completed goals have already returned, so the reward only decides between Active and Idle.
    return m_Goal->HasReward() ? State::Active : State::Idle;
}

HouseItemsCollection::HouseItemsCollection(std::shared_ptr<const GameCollection::SimpleCollection> collection,
                                           const GoalsList& goals)
    : m_Collection(std::move(collection)) {
    for (const auto& goal : goals) {
        if (goal->Group() == GoalGroup::HouseCollection) {
            // Passes the member, since the parameter was moved from above. Goals added to the list
            // later do not appear here.
            m_Items.emplace_back(m_Collection, goal);
        }
    }
}

HouseItemTaskFormatter::HouseItemTaskFormatter(std::shared_ptr<const GoalsTaskFormatter> formatter)
    : m_Formatter(std::move(formatter)) {
    DebugUtils::Assert::IsTrue(m_Formatter != nullptr);
}

GameLayerEventTaskTransfer::GameLayerEventTaskTransfer(
    LayerOpener open, const std::vector<std::pair<std::string, GameView::GameLayer>>& layersPerEvent)
    : m_Open(std::move(open)) {
    DebugUtils::Assert::IsTrue(static_cast<bool>(m_Open));
    for (const auto& [event, layer] : layersPerEvent) {
        m_LayersPerEvent.insert_or_assign(event, layer);
    }
}

bool GameLayerEventTaskTransfer::Go(const ITask& task) {
    const auto* eventTask = dynamic_cast<const EventTask*>(&task);
    if (eventTask == nullptr) {
        return false;
    }
    const auto found = m_LayersPerEvent.find(eventTask->EventName());
    if (found == m_LayersPerEvent.end()) {
        // An unlisted event is refused without opening anything, which lets the next transfer try.
        return false;
    }
    // The opener returns nothing, so true means that the event was known, not that the layer did
    // open.
    m_Open(found->second);
    return true;
}

MiniGameTransferLocker::MiniGameTransferLocker(
    std::shared_ptr<const MiniGames::State> state,
    const std::vector<std::pair<std::string, std::string>>& miniGamePerEvent)
    : m_State(std::move(state)) {
    for (const auto& [event, miniGame] : miniGamePerEvent) {
        m_MiniGamePerEvent.insert_or_assign(event, miniGame);
    }
}

bool MiniGameTransferLocker::IsLocked(const ITask& task) const {
    const auto* eventTask = dynamic_cast<const EventTask*>(&task);
    if (eventTask == nullptr) {
        return false;
    }
    const auto found = m_MiniGamePerEvent.find(eventTask->EventName());
    // An unlisted event is never locked. For a listed one, a missing state counts as not unlocked,
    // so the task is locked.
    return found != m_MiniGamePerEvent.end() && !(m_State && m_State->IsUnlocked(found->second));
}

HouseCollectionTaskTransfer::HouseCollectionTaskTransfer(
    std::vector<std::shared_ptr<ITaskTransfer>> transfers,
    std::vector<std::shared_ptr<ITaskTransferLocker>> lockers)
    : m_Transfers(std::move(transfers)), m_Lockers(std::move(lockers)) {}

bool HouseCollectionTaskTransfer::Go(const HouseItem& item) const {
    const ITask& task = *item.GetTargetGoal()->GetTask();
    for (const auto& transfer : m_Transfers) {
        // Go acts as well as answers, so the loop must stop at the first true; going on could open
        // a second place.
        if (transfer->Go(task)) {
            return true;
        }
    }
    return false;
}

std::vector<std::pair<std::string, GameView::GameLayer>> HouseGoalsTables::EventToGameLayer() {
    using GameView::GameLayer;
    return {
        {std::string(EventsNames::SlotsSpin), GameLayer::Slots},
        {std::string(EventsNames::SlotsBigWin), GameLayer::Slots},
        {std::string(EventsNames::FinishDeckInGuessCardCoinsGame), GameLayer::CoinsGuessCard},
        {std::string(EventsNames::FinishDeckInGuessCardTicketsGame), GameLayer::TicketsGuessCard},
        {std::string(EventsNames::WinInTicketsTwoCardsGame), GameLayer::TicketsTwoCards},
        {std::string(EventsNames::WinInStarsTwoCardsGame), GameLayer::StarsTwoCards},
    };
}

// Lists the same events as the layer table, and the two should change together: an event found
// only there would open its layer with no lock known for it.
std::vector<std::pair<std::string, std::string>> HouseGoalsTables::EventToMiniGame() {
    return {
        {std::string(EventsNames::SlotsSpin), "Slots"},
        {std::string(EventsNames::SlotsBigWin), "Slots"},
        {std::string(EventsNames::FinishDeckInGuessCardCoinsGame), "GuessCardCoins"},
        {std::string(EventsNames::FinishDeckInGuessCardTicketsGame), "GuessCardTickets"},
        {std::string(EventsNames::WinInTicketsTwoCardsGame), "TwoCardsTickets"},
        {std::string(EventsNames::WinInStarsTwoCardsGame), "TwoCardsStars"},
    };
}

}  // namespace GoalsSystem

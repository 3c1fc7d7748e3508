/*
 * Turns things that happen in the game into reports on goal events. Each reporter holds its event,
 * tests one kind of happening against its own condition and reports only on a match; the item
 * reporter holds many events and picks one by item name. Events are required and asserted when
 * they are handed over.
 */
#include "tutorial/goals/EventReporters.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/items/ItemsCategory.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/slots/model/Reward.h"
#include "values/Assert.h"

namespace GoalsSystem {

const std::string& CoreItemsEventsReporter::Category() const {
    // Static, so the returned reference stays valid and the string is built once.
    static const std::string category(ItemsDefinition::ItemsCategory::Job);
    return category;
}

void CoreItemsEventsReporter::AddEvent(EventPtr event) {
    DebugUtils::Assert::IsTrue(event != nullptr);
    // The name is copied before the event is moved away. A second event for the same item replaces
    // the first.
    const std::string item = event->ItemName();
    m_Events[item] = std::move(event);
}

void CoreItemsEventsReporter::Activate(const GameCore::ItemPtr& item) {
    if (!item) {
        return;
    }
    // Items without an event are ignored; a known one counts 1 for each activation.
    if (const auto it = m_Events.find(item->Name()); it != m_Events.end()) {
        it->second->Report(1);
    }
}

EventReporter::EventReporter(EventPtr event) : m_Event(std::move(event)) {
    DebugUtils::Assert::IsTrue(m_Event != nullptr);
}

namespace {

// Read in this order: a round with several bets belongs to the first currency found.
constexpr std::array<std::pair<GuessCardMiniGame::CurrencyType, std::string_view>, 3> CurrencyToGameTable = {{
    {GuessCardMiniGame::CurrencyType::Coins, MiniGames::GamesNames::GuessCardCoins},
    {GuessCardMiniGame::CurrencyType::Tickets, MiniGames::GamesNames::GuessCardTickets},
    {GuessCardMiniGame::CurrencyType::Stars, MiniGames::GamesNames::GuessCardStars},
}};

}  // namespace

WinCardsEventReporter::WinCardsEventReporter(EventPtr event, std::string gameName)
    : EventReporter(std::move(event)) {
    // An empty name leaves the list empty, which means that any game counts.
    if (!gameName.empty()) {
        m_GameNames.push_back(std::move(gameName));
    }
}

WinCardsEventReporter::WinCardsEventReporter(EventPtr event, std::vector<std::string> gameNames)
    : EventReporter(std::move(event)), m_GameNames(std::move(gameNames)) {
    // A list holding just one empty name is treated like no list, in line with the other
    // constructor.
    if (m_GameNames.size() == 1 && m_GameNames.front().empty()) {
        m_GameNames.clear();
    }
}

void WinCardsEventReporter::OnGameFinished(std::string_view gameName, bool success) {
    if (success && Accepts(gameName)) {
        Report();
    }
}

bool WinCardsEventReporter::Accepts(std::string_view gameName) const {
    return m_GameNames.empty() ||
           std::find(m_GameNames.begin(), m_GameNames.end(), gameName) != m_GameNames.end();
}

GuessCardFinishDeckEventReporter::GuessCardFinishDeckEventReporter(
    std::string gameName, std::shared_ptr<const GuessCardMiniGame::Deck> deck, EventPtr event)
    : EventReporter(std::move(event)), m_GameName(std::move(gameName)), m_Deck(std::move(deck)) {
    DebugUtils::Assert::IsTrue(!m_GameName.empty());
    DebugUtils::Assert::IsTrue(m_Deck != nullptr);
}

void GuessCardFinishDeckEventReporter::OnPlay(const GuessCardMiniGame::GameResult& result) {
    // The deck is read as it stands when this is called, so the round has to have drawn its cards
    // by then. A round without a known bet gives nullopt, which never equals the game name.
    if (m_Deck && !m_Deck->HasCards() && GameOf(result) == m_GameName) {
        Report();
    }
}

std::optional<std::string_view> GuessCardFinishDeckEventReporter::GameOf(
    const GuessCardMiniGame::GameResult& result) {
    // A round with bets in tickets and stars counts as the tickets game, since that row comes
    // first.
    for (const auto& [currency, game] : CurrencyToGameTable) {
        if (result.GetBet(currency)) {
            return game;
        }
    }
    return std::nullopt;
}

void BigWinEventReporter::OnReward(bool, const SlotsView::RewardPtr& reward) {
    // The cast gives null for another kind of reward and for an empty pointer, so neither reports.
    if (dynamic_cast<const SlotsView::BigWinReward*>(reward.get()) != nullptr) {
        Report();
    }
}

}  // namespace GoalsSystem

/*
 * Passes each event to the handlers in the order they were added. It walks a copy of the list, so
 * a handler may add or remove handlers during the call; the change counts from the next event.
 */
#include "minigames/twocards/CardsEventsDispatcher.h"

#include <algorithm>

namespace MiniGames::Cards {

void CardsEventsDispatcher::AddHandler(std::shared_ptr<ICardsEventsHandler> handler) {
    // A handler added twice would hear each event twice.
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void CardsEventsDispatcher::RemoveHandler(const ICardsEventsHandler* handler) {
    std::erase_if(m_Handlers, [handler](const auto& held) { return held.get() == handler; });
}

void CardsEventsDispatcher::OnGameStarted(std::string_view gameName) {
    m_Step = 0;
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnGameStarted(gameName);
    }
}

void CardsEventsDispatcher::OnCardOpened(std::string_view gameName, bool success) {
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnCardOpened(gameName, m_Step, success);
    }
    // Raised after the handlers are told, so the first card of a game is step 0.
    ++m_Step;
}

void CardsEventsDispatcher::OnGameFinished(std::string_view gameName, bool success) {
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnGameFinished(gameName, success);
    }
}

}  // namespace MiniGames::Cards

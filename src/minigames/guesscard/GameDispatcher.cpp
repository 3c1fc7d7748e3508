/*
 * Keeps a list of distinct, non-null round handlers and passes each result to them in turn.
 */
#include "minigames/guesscard/GameDispatcher.h"

#include <algorithm>

namespace GuessCardMiniGame {

void GameDispatcher::AddHandler(std::shared_ptr<IGameHandler> handler) {
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void GameDispatcher::RemoveHandler(const std::shared_ptr<IGameHandler>& handler) {
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

void GameDispatcher::OnPlay(const GameResult& result) {
    // Loops over a copy, so a handler may add or remove handlers, itself included, without
    // breaking this loop.
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnPlay(result);
    }
}

}  // namespace GuessCardMiniGame

/*
 * Relays each of the three last-chance events to the handlers one after another, in the order of
 * the vector; with an empty vector the calls do nothing.
 */
#include "core/gameover/LastChanceDispatcher.h"

#include <memory>
#include <vector>

#include "core/gameover/ILastChanceHandler.h"

namespace GameCore {

LastChanceDispatcher::LastChanceDispatcher(std::vector<std::shared_ptr<ILastChanceHandler>> handlers)
    : m_Handlers(std::move(handlers)) {}

void LastChanceDispatcher::StartTimer() {
    for (const auto& handler : m_Handlers) {
        handler->OnStartTimer();
    }
}

void LastChanceDispatcher::Resurrect() {
    for (const auto& handler : m_Handlers) {
        handler->OnResurrection();
    }
}

void LastChanceDispatcher::GameOver() {
    for (const auto& handler : m_Handlers) {
        handler->OnGameOver();
    }
}

}  // namespace GameCore

/*
 * Builds a map from timer type to handler once, then looks up each fired timer in it.
 */
#include "core/scheduler/GameTimersDispatcher.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/scheduler/IGameTimer.h"
#include "core/scheduler/IGameTimerHandler.h"
#include "values/Assert.h"

namespace GameCore {

GameTimersDispatcher::GameTimersDispatcher(const std::vector<std::shared_ptr<IGameTimerHandler>>& handlers) {
    for (const auto& handler : handlers) {
        DebugUtils::Assert::IsNotNull(handler);
        // emplace keeps the first entry and reports false for a repeated type.
        if (!m_Handlers.emplace(handler->TimerType(), handler).second) {
            throw std::invalid_argument(std::string("GameTimersDispatcher: two handlers of the timer type ") +
                                        handler->TimerType().name());
        }
    }
}

void GameTimersDispatcher::Fire(IGameTimer& timer, std::uint32_t chargesCount) {
    // Through the reference, typeid gives the object's concrete type. The match is exact: a class
    // derived from a handled timer type finds no handler.
    const auto it = m_Handlers.find(typeid(timer));
    if (it != m_Handlers.end()) {
        it->second->Fire(timer, chargesCount);
    }
}

}  // namespace GameCore

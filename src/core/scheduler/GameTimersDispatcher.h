#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/scheduler/IGameTimer.h"
#include "core/scheduler/IGameTimerHandler.h"
#include "di/Deps.h"

namespace GameCore {

// Sends a fired timer to the handler of its concrete type.
class GameTimersDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IGameTimerHandler>>>;

    // Two handlers of one timer type are an error (std::invalid_argument).
    explicit GameTimersDispatcher(const std::vector<std::shared_ptr<IGameTimerHandler>>& handlers);

    // A timer type without a handler is dropped.
    void Fire(IGameTimer& timer, std::uint32_t chargesCount);

private:
    std::unordered_map<std::type_index, std::shared_ptr<IGameTimerHandler>> m_Handlers;
};

}  // namespace GameCore

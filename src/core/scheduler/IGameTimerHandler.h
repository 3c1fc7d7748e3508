#pragma once

#include <cstdint>
#include <typeindex>

#include "core/scheduler/IGameTimer.h"

namespace GameCore {

// Does a feature's work when a timer of its concrete type fires.
class IGameTimerHandler {
public:
    virtual ~IGameTimerHandler() = default;
    virtual std::type_index TimerType() const = 0;
    // chargesCount: the whole periods passed.
    virtual void Fire(IGameTimer& timer, std::uint32_t chargesCount) = 0;
};

}  // namespace GameCore

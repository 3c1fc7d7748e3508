/*
 * Ties a handler to one timer type, so that a feature's handler only implements Fire for TTimer.
 */
#pragma once

#include <cstdint>
#include <typeindex>

#include "core/scheduler/IGameTimer.h"
#include "core/scheduler/IGameTimerHandler.h"

namespace GameCore {

// A handler of the timers of type TTimer.
template <class TTimer>
class GameTimerHandler : public IGameTimerHandler {
public:
    std::type_index TimerType() const final { return typeid(TTimer); }
    void Fire(IGameTimer& timer, std::uint32_t chargesCount) final {
        // The cast is unchecked: timer must really be a TTimer, which GameTimersDispatcher ensures
        // by looking handlers up by typeid.
        Fire(static_cast<TTimer&>(timer), chargesCount);
    }

protected:
    virtual void Fire(TTimer& timer, std::uint32_t chargesCount) = 0;
};

}  // namespace GameCore

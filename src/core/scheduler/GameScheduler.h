#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scheduler/GameSchedulerState.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "core/scheduler/IGameTimer.h"

namespace GameCore {

// The game timers by name, in creation order, with the months each has counted since it last
// fired.
class GameScheduler {
public:
    struct Timer {
        std::string Name;
        std::uint32_t PeriodsPassed = 0;
        // Empty after a load until the owner starts it again.
        std::shared_ptr<IGameTimer> Target;
    };

    // Attaches the target to the timer of its name (made with 0 months when new); months already
    // counted stay. A later start of the same name replaces the target.
    void Start(std::shared_ptr<IGameTimer> target);

    // Counts months for every active started timer and fires each timer that reached its period,
    // with the whole periods passed; the remainder stays. Timers without a target wait.
    void ReportPeriods(std::uint32_t count, GameTimersDispatcher& dispatcher);

    GameSchedulerState GetState() const;
    // Timers come back without targets, with their months.
    void Reset(const GameSchedulerState& state);

    const std::vector<Timer>& GetTimers() const { return m_Timers; }

private:
    std::vector<Timer> m_Timers;
};

}  // namespace GameCore

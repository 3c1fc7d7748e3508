/*
 * Counts months per named timer and fires the targets that are due. GetState and Reset carry names
 * and counts across a save without the targets, so after Reset a timer cannot fire until Start
 * attaches one again.
 */
#include "core/scheduler/GameScheduler.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/scheduler/GameSchedulerState.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "core/scheduler/IGameTimer.h"
#include "values/Assert.h"

namespace GameCore {

void GameScheduler::Start(std::shared_ptr<IGameTimer> target) {
    DebugUtils::Assert::IsNotNull(target);
    const auto it = std::find_if(m_Timers.begin(), m_Timers.end(),
                                 [&](const Timer& timer) { return timer.Name == target->Name(); });
    if (it != m_Timers.end()) {
        it->Target = std::move(target);
        return;
    }
    // Braces evaluate left to right, so the name is read before the target is moved away.
    m_Timers.push_back(Timer{target->Name(), 0, std::move(target)});
}

void GameScheduler::ReportPeriods(std::uint32_t count, GameTimersDispatcher& dispatcher) {
    // By index, and with the target held: a handler may start or reset timers while it fires.
    for (std::size_t i = 0; i < m_Timers.size(); ++i) {
        const std::shared_ptr<IGameTimer> target = m_Timers[i].Target;
        if (!target) {
            continue;
        }
        // This reference dangles if a handler makes the vector grow, so it is not used after Fire.
        std::uint32_t& passed = m_Timers[i].PeriodsPassed;
        if (target->IsActive()) {
            passed += count;
        }
        const std::uint32_t periods = target->PeriodsCount();
        if (passed < periods) {
            continue;
        }
        std::uint32_t charges = 0;
        // A period of 0 skips the division and fires at each report with 0 charges.
        if (periods > 0) {
            // With 5 months counted, 2 reported and a period of 3, passed is 7: 2 charges, and 1
            // month stays.
            charges = passed / periods;
            passed %= periods;
        }
        dispatcher.Fire(*target, charges);
    }
}

GameSchedulerState GameScheduler::GetState() const {
    GameSchedulerState state;
    for (const Timer& timer : m_Timers) {
        state.Timers.push_back(GameTimerState{timer.Name, timer.PeriodsPassed});
    }
    return state;
}

void GameScheduler::Reset(const GameSchedulerState& state) {
    m_Timers.clear();
    for (const GameTimerState& timer : state.GetTimers()) {
        // The empty target makes ReportPeriods skip the timer, so its count holds until Start.
        m_Timers.push_back(Timer{timer.Name, timer.PeriodsPassed, nullptr});
    }
}

}  // namespace GameCore

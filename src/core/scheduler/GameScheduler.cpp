#include "core/scheduler/GameScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "values/Assert.h"

namespace GameCore {

GameTimersDispatcher::GameTimersDispatcher(const std::vector<std::shared_ptr<IGameTimerHandler>>& handlers) {
    for (const auto& handler : handlers) {
        DebugUtils::Assert::IsNotNull(handler);
        if (!m_Handlers.emplace(handler->TimerType(), handler).second) {
            throw std::invalid_argument(std::string("GameTimersDispatcher: two handlers of the timer type ") +
                                        handler->TimerType().name());
        }
    }
}

void GameTimersDispatcher::Fire(IGameTimer& timer, std::uint32_t chargesCount) {
    const auto it = m_Handlers.find(typeid(timer));
    if (it != m_Handlers.end()) {
        it->second->Fire(timer, chargesCount);
    }
}

void GameScheduler::Start(std::shared_ptr<IGameTimer> target) {
    DebugUtils::Assert::IsNotNull(target);
    const auto it = std::find_if(m_Timers.begin(), m_Timers.end(),
                                 [&](const Timer& timer) { return timer.Name == target->Name(); });
    if (it != m_Timers.end()) {
        it->Target = std::move(target);
        return;
    }
    m_Timers.push_back(Timer{target->Name(), 0, std::move(target)});
}

void GameScheduler::ReportPeriods(std::uint32_t count, GameTimersDispatcher& dispatcher) {
    // By index, and with the target held: a handler may start or reset timers while it fires.
    for (std::size_t i = 0; i < m_Timers.size(); ++i) {
        const std::shared_ptr<IGameTimer> target = m_Timers[i].Target;
        if (!target) {
            continue;
        }
        std::uint32_t& passed = m_Timers[i].PeriodsPassed;
        if (target->IsActive()) {
            passed += count;
        }
        const std::uint32_t periods = target->PeriodsCount();
        if (passed < periods) {
            continue;
        }
        std::uint32_t charges = 0;
        if (periods > 0) {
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
        m_Timers.push_back(Timer{timer.Name, timer.PeriodsPassed, nullptr});
    }
}

SchedulerGameComponent::SchedulerGameComponent(std::shared_ptr<GameScheduler> scheduler,
                                               std::shared_ptr<GameTimersDispatcher> dispatcher)
    : m_Scheduler(std::move(scheduler)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Scheduler);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

void SchedulerGameComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        m_Scheduler->ReportPeriods(1, *m_Dispatcher);
    }
}

}  // namespace GameCore

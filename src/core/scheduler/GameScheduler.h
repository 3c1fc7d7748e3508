#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/loop/GameLoop.h"
#include "di/Deps.h"
#include "frame/save/SaveRecord.h"

namespace GameCore {

// A feature's timer that counts game months (a pet's reward, an investment's payout). Its owner
// starts it again after every load.
class IGameTimer {
public:
    virtual ~IGameTimer() = default;
    // The key of the timer: timers of one name share their months.
    virtual const std::string& Name() const = 0;
    // Months per period.
    virtual std::uint32_t PeriodsCount() const = 0;
    // Whether months count now.
    virtual bool IsActive() const = 0;
};

// Does a feature's work when a timer of its concrete type fires.
class IGameTimerHandler {
public:
    virtual ~IGameTimerHandler() = default;
    virtual std::type_index TimerType() const = 0;
    // chargesCount: the whole periods passed.
    virtual void Fire(IGameTimer& timer, std::uint32_t chargesCount) = 0;
};

// A handler of the timers of type TTimer.
template <class TTimer>
class GameTimerHandler : public IGameTimerHandler {
public:
    std::type_index TimerType() const final { return typeid(TTimer); }
    void Fire(IGameTimer& timer, std::uint32_t chargesCount) final {
        Fire(static_cast<TTimer&>(timer), chargesCount);
    }

protected:
    virtual void Fire(TTimer& timer, std::uint32_t chargesCount) = 0;
};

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

struct GameTimerState {
    std::string Name;
    std::uint32_t PeriodsPassed = 0;
};

struct GameSchedulerState {
    std::vector<GameTimerState> Timers;

    const std::vector<GameTimerState>& GetTimers() const { return Timers; }
};

SAVE_RECORD(GameTimerState, Name, PeriodsPassed)
SAVE_RECORD(GameSchedulerState, Timers)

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

// At every month start the game timers count one month.
class SchedulerGameComponent final : public GameLoop::IComponent {
public:
    using Inject = di::Deps<GameScheduler, GameTimersDispatcher>;

    SchedulerGameComponent(std::shared_ptr<GameScheduler> scheduler,
                           std::shared_ptr<GameTimersDispatcher> dispatcher);

    void NextDay(Calendar& calendar) override;

private:
    std::shared_ptr<GameScheduler> m_Scheduler;
    std::shared_ptr<GameTimersDispatcher> m_Dispatcher;
};

}  // namespace GameCore

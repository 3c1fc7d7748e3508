/*
 * Links the day loop to the timers: the scheduler does the counting, the dispatcher delivers the
 * firings.
 */
#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "di/Deps.h"

namespace GameCore {

// At every month start the game timers count one month.
class SchedulerGameComponent final : public GameLoop::IComponent {
public:
    using Inject = di::Deps<GameScheduler, GameTimersDispatcher>;

    SchedulerGameComponent(std::shared_ptr<GameScheduler> scheduler,
                           std::shared_ptr<GameTimersDispatcher> dispatcher);

    void NextDay(Calendar& calendar) override;

private:
    // Must be the instance that timers are started on and that the save handler writes; otherwise
    // the counted months belong to no owner.
    std::shared_ptr<GameScheduler> m_Scheduler;
    std::shared_ptr<GameTimersDispatcher> m_Dispatcher;
};

}  // namespace GameCore

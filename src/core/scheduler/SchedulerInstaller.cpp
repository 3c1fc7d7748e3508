/*
 * Registers the timer parts as single instances; the handlers that the dispatcher collects are
 * bound elsewhere, as IGameTimerHandler.
 */
#include "core/scheduler/SchedulerInstaller.h"

#include "core/loop/GameLoop.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameSchedulerSaveHandler.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "core/scheduler/SchedulerGameComponent.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void SchedulerInstaller::InstallBindings(di::Container& container) {
    // Single, because the save handler and the day component must work on the same counts.
    container.Bind<GameScheduler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<GameSchedulerSaveHandler>().AsSingle();
    container.Bind<GameTimersDispatcher>().AsSingle();
    container.Bind<GameLoop::IComponent>().To<SchedulerGameComponent>().AsSingle();
}

}  // namespace GameCore

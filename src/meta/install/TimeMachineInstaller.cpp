/*
 * Wires the time machine, the handlers that react to it, the ticker that finishes it and its
 * saving. The dispatcher gathers the handlers when it is first made, so they can be bound after
 * it. The task is bound only if activation is compiled in.
 */
#include "meta/install/TimeMachineInstaller.h"

#include "boosters/model/BoosterManager.h"
#include "frame/ITicker.h"
#include "frame/game/IHardModeStarter.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/save/ISaveHandler.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/IReporter.h"
#include "meta/timemachine/StateSaveHandler.h"
#include "meta/timemachine/TimeMachine.h"
#include "meta/timemachine/TimeMachineBoosterHandler.h"
#include "meta/timemachine/TimeMachineDispatcher.h"
#include "meta/timemachine/TimeMachineFinishTask.h"
#include "meta/timemachine/TimeMachineGameStartHandler.h"
#include "meta/timemachine/TimeMachineStatisticsHandler.h"
#include "meta/timemachine/TimeMachineTask.h"
#include "shell/tasks/ITask.h"

namespace TimeMachineSystem {

void TimeMachineInstaller::InstallBindings(di::Container& container) {
    container.Bind<TimeMachineDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& c, TimeMachineDispatcher& dispatcher) {
            // Runs once the dispatcher has been constructed. Handlers join in binding order: game
            // start, then booster, then statistics. Moving the bindings below therefore changes
            // the order in which they are added.
            for (auto& handler : c.ResolveAll<ITimeMachineHandler>()) {
                dispatcher.AddHandler(std::move(handler));
            }
        });
    container.Bind<TimeMachine>().AsSingle();
    container.Bind<ITimeMachineHandler>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<ITimeMachineHandler> {
            // Both services are optional, so the handlers can still be gathered in a container
            // that has no hard mode starter or scene transfer.
            return std::make_shared<TimeMachineGameStartHandler>(
                c.TryResolve<ProjectUtils::IHardModeStarter>(), c.TryResolve<ProjectUtils::ISceneTransfer>());
        })
        .AsCached();
    container.Bind<ITimeMachineHandler>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<ITimeMachineHandler> {
            // The booster manager is required, and the finishing ticker below takes it from the
            // same container. The availability constant is converted to the platform's time span
            // here.
            return std::make_shared<TimeMachineBoosterHandler>(
                c.Resolve<GameBoosters::BoosterManager>(),
                std::chrono::duration_cast<platform::TimeSpan>(TimeMachineAvailabilityDuration));
        })
        .AsCached();
    container.Bind<ITimeMachineHandler>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<ITimeMachineHandler> {
            return std::make_shared<TimeMachineStatisticsHandler>(c.TryResolve<Statistics::IReporter>());
        })
        .AsCached();
    container.Bind<ProjectUtils::ITicker>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<ProjectUtils::ITicker> {
            // Called a task but bound as a ticker, so it goes with the tickers and not with the
            // ITask bindings. Only the service manager may be absent.
            return std::make_shared<TimeMachineFinishTask>(c.Resolve<TimeMachine>(),
                                                           c.Resolve<GameBoosters::BoosterManager>(),
                                                           c.TryResolve<ProjectUtils::ServiceManager>());
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<StateSaveHandler>().AsSingle();
    // This is not a template, so the branch is compiled and checked even when the constant is
    // false; only the binding is left out. The finishing ticker and the save handler above stay
    // bound either way, so they do not depend on this switch.
    if constexpr (TimeMachineCanBeActivated) {
        container.Bind<GameTasks::ITask>()
            .FromMethod([](di::Container& c) -> std::shared_ptr<GameTasks::ITask> {
                return std::make_shared<TimeMachineTask>(c.Resolve<TimeMachine>(),
                                                         c.Resolve<GameView::DialogManager>());
            })
            .AsCached();
    }
}

}  // namespace TimeMachineSystem

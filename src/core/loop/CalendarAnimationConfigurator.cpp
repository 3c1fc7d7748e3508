/*
 * Binds the reporter once, then again under the game loop's component interface.
 */
#include "core/loop/CalendarAnimationConfigurator.h"

#include "core/loop/CalendarReporter.h"
#include "core/loop/GameLoop.h"

namespace GameCore {

void CalendarAnimationConfigurator::InstallBindings(di::Container& container) {
    container.Bind<CalendarReporter>().AsSingle();
    // FromResolve reuses the instance bound above, so listeners subscribe to the very object that
    // the loop runs.
    container.Bind<GameLoop::IComponent>().To<CalendarReporter>().FromResolve();
}

}  // namespace GameCore

/*
 * Binds the calendar, its save handler and the game-over handler, each as a single instance.
 */
#include "core/loop/CalendarInstaller.h"

#include "core/items/ICurrentDate.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarSaveHandler.h"
#include "core/loop/GameOverHandler.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void CalendarInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().To<CalendarSaveHandler>().AsSingle();
    // One object answers to both types, so code that reads ICurrentDate sees the date that the
    // daily loop moves on.
    container.Bind<Calendar, ICurrentDate>().To<Calendar>().AsSingle();
    container.Bind<GameLoop::IGameOverHandler>().To<GameOverHandler>().AsSingle();
}

}  // namespace GameCore

/*
 * Binds one AlertComponent, hands that same instance to the game loop through FromResolve, and
 * adds the handler that reacts to a restart.
 */
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"

#include "core/loop/GameLoop.h"

namespace GameView {

void ItemsAlertPerformerInstaller::InstallBindings(di::Container& container) {
    container.Bind<AlertComponent>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<AlertComponent>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<LostItemsReset>().AsSingle();
}

}  // namespace GameView

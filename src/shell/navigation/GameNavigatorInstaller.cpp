/*
 * Registers the store sections info and the navigator that depends on it, each as one shared
 * instance.
 */
#include "shell/navigation/GameNavigatorInstaller.h"

#include "shell/navigation/GameNavigator.h"
#include "shell/navigation/StoreSectionsInfo.h"

namespace GameView {

void GameNavigatorInstaller::InstallBindings(di::Container& container) {
    container.Bind<StoreSectionsInfo>().AsSingle();
    container.Bind<GameNavigator>().AsSingle();
}

}  // namespace GameView

/*
 * Binds a single DefaultLoadIndicator, reachable by its class and by its interface.
 */
#include "shell/scene/loading/LoadIndicatorInstaller.h"

#include "shell/scene/loading/DefaultLoadIndicator.h"

namespace GameView {

void LoadIndicatorInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<DefaultLoadIndicator>().AsSingle();
}

}  // namespace GameView

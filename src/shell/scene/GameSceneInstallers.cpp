/*
 * Binds the layer factories, the layers manager that picks among them, the scene's templates and
 * the load indicator.
 */
#include "shell/scene/GameSceneInstallers.h"

#include "frame/objects/TemplateSource.h"
#include "shell/scene/GameScene.h"
#include "shell/scene/LayersManager.h"
#include "shell/scene/LoadIndicator.h"

namespace GameView {

void GameLayersInstaller::InstallBindings(di::Container& container) {
    // The later factory for a layer wins: the general one first.
    container.Bind<IGameLayerFactory>().To<GameLayerFactory>().AsSingle();
    container.Bind<IGameLayerFactory>().To<WelfareLayerFactory>().AsSingle();
    container.Bind<LayersManager>().AsSingle();
    ProjectUtils::BindTemplates<GameScene>(container);
}

void LoadIndicatorInstaller::InstallBindings(di::Container& container) {
    // Bound under its own type as well as its interface: GameSceneInstallBehaviour needs the
    // concrete one to call SetBehaviour.
    container.BindInterfacesAndSelfTo<DefaultLoadIndicator>().AsSingle();
}

}  // namespace GameView

/*
 * Fills a container for the game scene in two separate installers, so a test or scene can take the
 * layers without the load indicator. Bindings just record what to create; the container makes the
 * objects when they are resolved.
 */
#include "ui/scene/GameSceneInstallers.h"

#include "frame/objects/TemplateSource.h"
#include "ui/scene/GameScene.h"
#include "ui/scene/GameSceneBuilder.h"
#include "ui/scene/LayersManager.h"
#include "ui/scene/LoadIndicator.h"

namespace GameView {

void GameLayersInstaller::InstallBindings(di::Container& container) {
    // The later factory for a layer wins: the general one first.
    container.Bind<IGameLayerFactory>().To<GameLayerFactory>().AsSingle();
    container.Bind<IGameLayerFactory>().To<WelfareLayerFactory>().AsSingle();
    container.Bind<LayersManager>().AsSingle();
    container.Bind<ProjectUtils::ISceneBuilder>().To<GameSceneBuilder>().AsSingle();
    ProjectUtils::BindTemplates<GameScene>(container);
}

void LoadIndicatorInstaller::InstallBindings(di::Container& container) {
    // Callers that ask for an interface of the indicator share one object with those that ask for
    // the class.
    container.BindInterfacesAndSelfTo<DefaultLoadIndicator>().AsSingle();
}

}  // namespace GameView

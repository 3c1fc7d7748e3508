#include "shell/scene/layers/GameLayersInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "shell/scene/GameScene.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/layers/WelfareLayerFactory.h"

namespace GameView {

void GameLayersInstaller::InstallBindings(di::Container& container) {
    // The later factory for a layer wins: the general one first.
    container.Bind<IGameLayerFactory>().To<GameLayerFactory>().AsSingle();
    container.Bind<IGameLayerFactory>().To<WelfareLayerFactory>().AsSingle();
    container.Bind<LayersManager>().AsSingle();
    ProjectUtils::BindTemplates<GameScene>(container);
}

}  // namespace GameView

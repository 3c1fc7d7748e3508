/*
 * Registers the business layer's user actions, navigator, templates and main view button with the
 * container. The layer's own objects have no binding here; they are built from the templates.
 */
#include "economy/layer/BusinessLayerInstaller.h"

#include <memory>
#include <string>

#include "economy/layer/BusinessLayer.h"
#include "economy/layer/BusinessLayerTemplates.h"
#include "economy/layer/ManagerDialogs.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/IGameLayerNavigator.h"

namespace BusinessSystem::UI {

void BusinessLayerInstaller::InstallBindings(di::Container& container) {
    container.Bind<OpenManagerDialogUserAction>().AsSingle();
    container.Bind<PurchaseManagerUserAction>().AsSingle();
    container.Bind<GameView::IGameLayerNavigator>().To<BusinessLayerNavigator>().AsSingle();
    ProjectUtils::BindTemplates<BusinessLayerTemplates>(container);

    // The "Business" guard and its unlock text are the tutorial's.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            // The factory is resolved from the context when this lambda runs and not while the
            // bindings are being made, so it may be bound after this installer.
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), BusinessLayerTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace BusinessSystem::UI

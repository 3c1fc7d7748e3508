/*
 * Binds the property formatter, the car templates and the main view's button client into the
 * container it is given. The client has its own factory method because its constructor takes a
 * plain path beside the resolved object factory.
 */
#include "collections/cars/screens/CarsScreensInstaller.h"

#include <memory>

#include "collections/cars/screens/CarsCollectionTemplates.h"
#include "collections/cars/screens/CarsPropertyFormatter.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"

namespace GameCollection {

void CarsScreensInstaller::InstallBindings(di::Container& container) {
    container.Bind<CarsPropertyFormatter>().AsSingle();
    ProjectUtils::BindTemplates<CarsCollectionTemplates>(container);
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            // The lambda captures nothing: the object factory comes from the context handed to it.
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), CarsCollectionTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace GameCollection

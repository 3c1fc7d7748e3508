/*
 * Binds the object factory, the objects cache and its initializer, and the template registration.
 * The factory is bound by its own type and its interface resolves back to it, so callers of either
 * share one factory.
 */
#include "flow/install/frame/GameObjectFactoryInstaller.h"

#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/TemplateSourcesInstaller.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/GameObjectsCacheInitializer.h"

namespace ProjectUtils {

void GameObjectFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameObjectFactory>().AsSingle();
    container.Bind<IGameObjectFactory>().To<GameObjectFactory>().FromResolve();
    container.Bind<GameObjectsCache>().AsSingle();
    container.Bind<GameObjectsCacheInitializer>().AsSingle();
    // Every feature's templates, before anything is built from them.
    container.Bind<TemplateSourcesInstaller>().AsSingle().NonLazy();
}

}  // namespace ProjectUtils

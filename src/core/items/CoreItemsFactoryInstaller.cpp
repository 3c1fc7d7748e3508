/*
 * Binds one items factory, built from the inventory, job and education libraries, which must be
 * bound by the time it is resolved.
 */
#include "core/items/CoreItemsFactoryInstaller.h"

namespace GameCore {

void CoreItemsFactoryInstaller::InstallBindings(di::Container& container) {
    // Both types lead to the same instance, so callers can ask for the class or the interface.
    container.Bind<ItemsFactory, IItemsFactory>().FromMethod(&CreateItemsFactory).AsSingle();
}

std::shared_ptr<ItemsFactory> CoreItemsFactoryInstaller::CreateItemsFactory(di::Container& context) {
    return ItemsFactory::CreateDefault(context.Resolve<CoreItems::InventoryLibrary>(),
                                       context.Resolve<CoreItems::JobLibrary>(),
                                       context.Resolve<CoreItems::EducationLibrary>());
}

}  // namespace GameCore

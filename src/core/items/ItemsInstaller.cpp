#include "core/items/ItemsInstaller.h"

#include "core/items/IDependencySet.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void ItemsInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().FromMethod(&CreateItemsSaveHandler).AsSingle();
    container.Bind<Inventory>().AsSingle();
    container.Bind<InventoryGroup>().FromMethod([] { return std::make_shared<InventoryGroup>(); }).AsSingle();
}

std::shared_ptr<ItemsSaveHandler> ItemsInstaller::CreateItemsSaveHandler(di::Container& context) {
    return std::make_shared<ItemsSaveHandler>(context.Resolve<Inventory>(), context.Resolve<IDependencySet>(),
                                              context.Resolve<IItemsFactory>(),
                                              context.Resolve<IItemsProcessor>());
}

}  // namespace GameCore

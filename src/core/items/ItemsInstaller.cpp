/*
 * Registers how the container builds the inventory, the activation and payment records, their save
 * handlers and the calculator for dropped items. The factory functions resolve what they need from
 * the container they are called with. ICurrentDate, IItemsFactory, IDependencySet and
 * IItemsProcessor are not bound here, so they have to be bound elsewhere.
 */
#include "core/items/ItemsInstaller.h"

#include "core/items/ICurrentDate.h"
#include "core/items/IDependencySet.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/ActivationTimeSaveHandler.h"
#include "core/items/activation/PrevPaymentCalculator.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void ItemsInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().FromMethod(&CreateItemsSaveHandler).AsSingle();
    container.Bind<Inventory>().AsSingle();
    container.Bind<InventoryGroup>().FromMethod([] { return std::make_shared<InventoryGroup>(); }).AsSingle();
    container.Bind<ActivationTime>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ActivationTime>(context.Resolve<ICurrentDate>());
        })
        .AsSingle();
    container.Bind<PrevPaymentInfo>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrevPaymentInfo>(context.Resolve<ICurrentDate>());
        })
        .AsSingle();
    // A second binding of ISaveHandler beside the one for the items; neither is meant to replace
    // the other. This handler takes the inventory as well as the two date records, so all three
    // must be the instances the rest of the game uses, hence AsSingle on each.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ActivationTimeSaveHandler>(context.Resolve<ActivationTime>(),
                                                               context.Resolve<Inventory>(),
                                                               context.Resolve<PrevPaymentInfo>());
        })
        .AsSingle();
    container.Bind<PrevPaymentCalculator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrevPaymentCalculator>(context.Resolve<PrevPaymentInfo>(),
                                                           context.Resolve<IItemsFactory>());
        })
        .AsSingle();
}

// Named rather than a lambda, so it can also be called directly with a container, and it returns
// the concrete handler type.
std::shared_ptr<ItemsSaveHandler> ItemsInstaller::CreateItemsSaveHandler(di::Container& context) {
    return std::make_shared<ItemsSaveHandler>(context.Resolve<Inventory>(), context.Resolve<IDependencySet>(),
                                              context.Resolve<IItemsFactory>(),
                                              context.Resolve<IItemsProcessor>());
}

}  // namespace GameCore

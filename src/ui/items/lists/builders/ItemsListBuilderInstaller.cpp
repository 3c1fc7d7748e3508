/*
 * Registers the item factories, the list builder factory, the list builder and the sections
 * resolver in the container, each as a single. The two interfaces are bound in different ways: the
 * resolver to its class, the builder to a method.
 */
#include "ui/items/lists/builders/ItemsListBuilderInstaller.h"

#include <memory>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/builders/IItemsListSectionsResolver.h"
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"
#include "ui/items/lists/builders/ItemsListSectionsResolver.h"
#include "ui/items/model/InventoryItemsFactory.h"
#include "ui/items/model/WelfareItemsFactory.h"

namespace ItemsListView {

void ItemsListBuilderInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsViewIntegration::InventoryItemsFactory>().AsSingle();
    container.Bind<ItemsViewIntegration::WelfareItemsFactory>().AsSingle();
    container.Bind<ItemsListBuilderFactory>().AsSingle();
    // The builder comes from the factory's create call, so a lambda supplies it; its explicit
    // return type converts the result to the interface pointer.
    container.Bind<IItemsListBuilder>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IItemsListBuilder> {
            return context.Resolve<ItemsListBuilderFactory>()->CreateItemsListBuilder();
        })
        .AsSingle();
    container.Bind<IItemsListSectionsResolver>().To<ItemsListSectionsResolver>().AsSingle();
}

}  // namespace ItemsListView

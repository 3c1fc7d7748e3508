/*
 * Builds the tree that picks a dialog panel for an item and binds it in the container. An
 * aggregate chooses by category, then the factory below it chooses the look by premium state or,
 * for jobs, by item name.
 */
#include "ui/items/factories/ItemsDialogFactoryInstaller.h"

#include <string>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "ui/items/factories/AggregateItemsFactory.h"
#include "ui/items/factories/FactoryTreeBuilder.h"
#include "ui/items/factories/ItemsDialogFactory.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/factories/OneItemLookFactory.h"

namespace ItemsView {

namespace {

using ItemsDefinition::CategoryCell;
using ItemsListView::AggregateItemsFactory;
using ItemsListView::OneItemLookFactory;

}  // namespace

std::shared_ptr<IItemsFactory> ItemsDialogFactoryInstaller::CreateFactory(di::Container& container) {
    const FactoryTreeBuilder tree(container);
    auto aggregate = std::make_shared<AggregateItemsFactory>(
        tree.PremiumOrSimple("Prefabs/DialogPanel", "Prefabs/PremiumDialogPanel"));
    // Categories with another cell kind get no entry here and fall to the aggregate's default
    // pair.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (info.Cell == CategoryCell::WithCharacter) {
            aggregate->SetFactory(info.Name, tree.PremiumOrSimple("Prefabs/DialogPanelWithCharacter",
                                                                  "Prefabs/PremiumDialogPanelWithCharacter"));
        }
    }
    // Set after the loop so that it wins over an entry the loop may have made for jobs, as the
    // last one set is kept. Premium state plays no part: Job7.9 gets the richest person panel,
    // Job1.1 the plain one.
    aggregate->SetFactory(
        ItemsDefinition::ItemsCategory::Job,
        std::make_shared<OneItemLookFactory>(tree.Plain("Prefabs/DialogPanel"),
                                             tree.Plain("Prefabs/DialogPanelRichestPerson"),
                                             std::string(ItemsFactoryInstaller::RichestPersonJob)));
    return aggregate;
}

void ItemsDialogFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsDialogFactory>()
        .FromMethod([](di::Container& c) { return std::make_shared<ItemsDialogFactory>(CreateFactory(c)); })
        .AsTransient();
}

}  // namespace ItemsView

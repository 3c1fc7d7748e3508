/*
 * Binds the factory from which the requirements list gets its line objects, one instance shared by
 * all who ask for it.
 */
#include "ui/items/requirements/views/RequirementsListBehaviourInstaller.h"

#include "ui/items/baseviews/ItemsListBehaviour.h"

namespace RequirementsView {

void RequirementsListBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseItemsView::ItemsListBehaviour<IRequirement>::IItemsFactory>()
        .To<ItemsFactory>()
        .AsSingle();
}

}  // namespace RequirementsView

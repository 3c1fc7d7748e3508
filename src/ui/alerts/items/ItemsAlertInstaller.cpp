/*
 * Binds a single ItemsAlert made from the fire state, the inventory and the root's lost items, so
 * the dialog's texts, its list and the monthly check work on the same losses.
 */
#include "ui/alerts/items/ItemsAlertInstaller.h"

#include <memory>

#include "core/Root.h"
#include "ui/alerts/items/ItemsAlert.h"

namespace GameView {

void ItemsAlertInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsAlert>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ItemsAlert>(context.Resolve<GameCore::FireState>(),
                                                context.Resolve<GameCore::Inventory>(),
                                                context.Resolve<GameCore::Root>()->GetLostItems());
        })
        .AsSingle();
}

}  // namespace GameView

/*
 * Passes an inventory item's timer to the cell's object; an item of another kind, or one without a
 * timer, passes nothing on.
 */
#include "ui/items/cells/TimerItemBehaviour.h"

#include <memory>

#include "ui/items/model/InventoryItem.h"
#include "ui/items/timers/views/ITimerComponent.h"

namespace ItemsView {

void TimerItemBehaviour::SetItem(ItemPtr item) {
    auto inventory = std::dynamic_pointer_cast<const InventoryItem>(item);
    if (inventory == nullptr) {
        return;
    }
    if (auto timer = inventory->Timer()) {
        TimerView::SetTimer(GetGameObject(), timer);
    }
}

}  // namespace ItemsView

/*
 * Declares a cell component that maps item states to objects; it keeps the item so that an update
 * can read its state afresh.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The objects shown for the cell's state; every other target is hidden.
class StateViewComponent final : public DispatcherObserver<StateViewComponent>, public IItemComponent {
public:
    struct Target {
        InventoryItem::State m_State = InventoryItem::State::Locked;
        engine::GameObject* m_Target = nullptr;
    };

    // A state may have several entries, and an object may stand under several states. Entries with
    // a null object are skipped.
    std::vector<Target> m_Targets;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const InventoryItem> m_Item;
};

}  // namespace ItemsView

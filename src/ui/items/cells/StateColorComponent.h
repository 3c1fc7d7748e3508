#pragma once

#include <memory>
#include <vector>

#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The colour of a graphic by the cell's state; white for a state without an entry.
class StateColorComponent final : public DispatcherObserver<StateColorComponent>, public IItemComponent {
public:
    struct Target {
        InventoryItem::State State = InventoryItem::State::Locked;
        engine::Rgba Color;
    };

    std::vector<Target> m_Colors;
    engine::widgets::Graphic* m_Target = nullptr;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const InventoryItem> m_Item;
};

}  // namespace ItemsView

#pragma once

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Hands the cell item's timer to the timer views of the cell.
class TimerItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
};

}  // namespace ItemsView

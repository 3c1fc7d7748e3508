#pragma once

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// On a cell of an item the store sells: hands the cell's item name to the store's buy buttons
// nested in the cell, which make the store item of that name.
class StoreCoreItemProviderBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
};

}  // namespace ItemsView

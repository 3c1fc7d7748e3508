#pragma once

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/markers/views/MarkerBehaviour.h"
#include "ui/items/model/Item.h"

namespace Markers {

// The new-item badge of a cell: its marker is the cell's item name.
class NewBadgeBehaviour final : public engine::Behaviour, public ItemsView::IItemComponent {
public:
    MarkerBehaviour* m_Marker = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
};

}  // namespace Markers

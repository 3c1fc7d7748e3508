#pragma once

#include "engine/Behaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "ui/items/cells/IItemComponent.h"

namespace ItemsView {

// Names the cell's tutorial marker after the item it shows, so that lessons and hints find the
// cell of an item by the item's name.
class TutorialItemMarkerBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    Tutorial::TutorialMarkerBehaviour* m_Marker = nullptr;

    void SetItem(ItemPtr item) override;
};

}  // namespace ItemsView

#pragma once

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"

namespace ItemsView {

// A base for cell components that take the item and may be refreshed.
class ItemBehaviour : public engine::Behaviour, public IItemComponent {
public:
    virtual void UpdateView(bool animated) {}
};

}  // namespace ItemsView

#pragma once

#include "ui/items/model/Item.h"

namespace ItemsView {

// The cell components that take the cell's item.
class IItemComponent {
public:
    virtual ~IItemComponent() = default;
    virtual void SetItem(ItemPtr item) = 0;
};

}  // namespace ItemsView

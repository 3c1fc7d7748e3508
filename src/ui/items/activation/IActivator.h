#pragma once

#include "ui/items/model/Item.h"

namespace ItemsView {

// How a screen asks for an item to be taken.
class IActivator {
public:
    virtual ~IActivator() = default;
    virtual bool IsAvailable(const ItemPtr& item) const = 0;
    virtual void Activate(const ItemPtr& item) = 0;
};

}  // namespace ItemsView

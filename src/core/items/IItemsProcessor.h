#pragma once

#include "core/items/IItem.h"

namespace GameCore {

// One step of the item chain: taking an item, dropping it, and putting it back while a saved
// game is loaded (which pays nothing and records no dates). Items without the capability a
// step looks for pass it unchanged; an exception stops the walk and reaches the caller.
class IItemsProcessor {
public:
    virtual ~IItemsProcessor() = default;
    virtual void Activate(const ItemPtr& item) = 0;
    virtual void Deactivate(const ItemPtr& item) = 0;
    virtual void Restore(const ItemPtr& item) = 0;
};

}  // namespace GameCore

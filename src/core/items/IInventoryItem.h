#pragma once

#include <cstdint>
#include <memory>

#include "core/items/IItem.h"

namespace GameCore {

// Can be held in an inventory; the level ranks the items of one category.
class IInventoryItem : public virtual IItem {
public:
    virtual std::uint32_t Level() const = 0;
};

using InventoryItemPtr = std::shared_ptr<const IInventoryItem>;

}  // namespace GameCore

#pragma once

#include <string_view>

namespace StoreItems {

// The names the store has granted, bought or unlocked. The store feature binds it; while it is
// not bound nothing counts as bought.
class IActivatedItemsSet {
public:
    virtual ~IActivatedItemsSet() = default;
    virtual bool IsActivated(std::string_view name) const = 0;
};

}  // namespace StoreItems

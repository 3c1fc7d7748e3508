#pragma once

#include <string_view>

#include "core/items/IItem.h"

namespace GameCore {

// Makes a new live item from a name; null when the catalogue does not know it.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    virtual ItemPtr Create(std::string_view name) const = 0;
};

}  // namespace GameCore

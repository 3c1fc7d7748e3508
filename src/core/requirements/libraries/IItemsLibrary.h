/*
 * Common lookup by name that lets callers use different catalogues alike; an empty optional means
 * no item was found.
 */
#pragma once

#include <optional>
#include <string_view>

#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

class IItemsLibrary {
public:
    virtual ~IItemsLibrary() = default;
    virtual std::optional<Item> GetItem(std::string_view name) const = 0;
};

}  // namespace ItemsRequirements

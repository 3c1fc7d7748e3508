/*
 * Shared keys for registering and finding builders and for placing the balance line; Collection
 * reuses the items' constant so both stay equal.
 */
#pragma once

#include <string_view>

#include "core/items/ItemsCategory.h"

namespace RequirementsView {

struct RequirementsCategory {
    static constexpr std::string_view Experience = "Experience";
    static constexpr std::string_view Balance = "Balance";
    static constexpr std::string_view Item = "Item";
    static constexpr std::string_view Collection = ItemsDefinition::ItemsCategory::Collection;
};

}  // namespace RequirementsView

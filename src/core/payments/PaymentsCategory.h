#pragma once

#include <string_view>

#include "core/items/ItemsCategory.h"

namespace PaymentsSystem {

struct PaymentsCategory {
    // The expense categories are the item categories themselves, and so are these incomes'.
    static constexpr std::string_view Job = ItemsDefinition::ItemsCategory::Job;
    static constexpr std::string_view Business = ItemsDefinition::ItemsCategory::Business;
    static constexpr std::string_view Investment = ItemsDefinition::ItemsCategory::Investment;
    static constexpr const char* Pets = "Pets";
};

}  // namespace PaymentsSystem

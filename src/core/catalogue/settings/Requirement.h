#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/RequirementsSet.h"
#include "core/items/ItemsCategory.h"

namespace GameItemsSettings {

// One requirement of an item as the screens read it.
struct Requirement {
    static constexpr std::string_view Age = "Age";
    // Requirements of a category are named after it.
    static constexpr std::string_view Happiness = ItemsDefinition::ItemsCategory::Happiness;
    static constexpr std::string_view Collection = ItemsDefinition::ItemsCategory::Collection;

    std::string Dependency;
    std::uint32_t Value = 0;

    friend bool operator==(const Requirement&, const Requirement&) = default;
};

// A catalogue record's entries, in their order.
std::vector<Requirement> Convert(const CoreItems::RequirementsSet& requirements);

}  // namespace GameItemsSettings

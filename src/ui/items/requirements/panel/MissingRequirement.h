#pragma once

#include <optional>
#include <string>

#include "shell/navigation/InventorySection.h"
#include "ui/items/model/Item.h"
#include "ui/items/requirements/IRequirement.h"

namespace ItemsView {

// A requirement line that is not met, and where the player finds what it asks for.
struct MissingRequirement {
    RequirementsView::RequirementPtr Line;
    // The section and item to open; none for a line that names no item (age, health, coins).
    std::optional<GameView::InventorySection> Section;
    std::string Item;
};

// The first unmet line of an item, preferring one that names an item to go to; none when every
// line holds.
std::optional<MissingRequirement> FindMissingRequirement(const Item& item);

}  // namespace ItemsView

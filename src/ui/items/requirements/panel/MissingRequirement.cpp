/*
 * Walks an item's requirement lines in order and picks the unmet one most useful to the player. A
 * line that names an item in a list that can be opened ends the walk at once; otherwise the first
 * unmet line is kept and returned without a section.
 */
#include "ui/items/requirements/panel/MissingRequirement.h"

#include <string_view>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/requirements/RequirementAdapter.h"

namespace ItemsView {

namespace {

using ItemsDefinition::ItemsCategory;

// The list that holds items of a category: its group's; none for the welfare, whose lists hold
// no item to go and take.
std::optional<GameView::InventorySection> SectionOf(std::string_view category) {
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(category);
    // A category that is not found passes this test and still gets the section of its group's
    // name.
    if (info && info->Kind == ItemsDefinition::CategoryKind::Welfare) {
        return std::nullopt;
    }
    return GameView::InventorySectionFromName(ItemsCategory::GroupOf(category));
}

}  // namespace

std::optional<MissingRequirement> FindMissingRequirement(const Item& item) {
    const auto* cell = dynamic_cast<const InventoryItem*>(&item);
    if (!cell) {
        return std::nullopt;
    }
    // With unmet lines for age, then for an item, the second is returned; with age alone, age is,
    // with no section.
    std::optional<MissingRequirement> first;
    for (const auto& line : cell->GetRequirements()) {
        if (!line || line->IsFullFilled()) {
            continue;
        }
        const auto* adapter = dynamic_cast<const RequirementsView::RequirementAdapter*>(line.get());
        auto section = SectionOf(line->Category());
        if (adapter && adapter->Item() && !adapter->Item()->empty() && section) {
            return MissingRequirement{line, section, *adapter->Item()};
        }
        if (!first) {
            first = MissingRequirement{line, std::nullopt, {}};
        }
    }
    return first;
}

}  // namespace ItemsView

/*
 * Picks a line's icon name from its category alone, through the items' shared category lookup.
 */
#include "ui/items/requirements/views/RequirementIconSpriteAtlas.h"

#include "core/items/ItemsCategory.h"

namespace RequirementsView {

std::string RequirementIconSpriteAtlas::GetSpriteLastPathComponent(const IRequirement& line) const {
    return std::string(ItemsDefinition::ItemsCategory::IconsOf(line.Category()));
}

}  // namespace RequirementsView

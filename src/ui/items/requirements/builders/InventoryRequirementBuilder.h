/*
 * Overrides only the item hook of RequirementBuilder, so the line keeps the entry's dependency as
 * its category and the entry's value as its number.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/Library.h"
#include "ui/items/requirements/DescriptionFormatter.h"
#include "ui/items/requirements/IItemsInfo.h"
#include "ui/items/requirements/builders/RequirementBuilder.h"

namespace RequirementsView {

// A category level: the line names the category's item of that level.
class InventoryRequirementBuilder final : public RequirementBuilder {
public:
    InventoryRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                std::shared_ptr<const DescriptionFormatter> formatter,
                                std::shared_ptr<const IItemsInfo> itemsInfo);

protected:
    // An empty result does not stop the line: Build passes it on, and the line then names no item
    // to go to.
    std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

}  // namespace RequirementsView

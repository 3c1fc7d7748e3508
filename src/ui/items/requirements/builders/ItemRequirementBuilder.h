/*
 * Overrides the category and item hooks of RequirementBuilder; the condition lookup and the value
 * hook are inherited, which is what sets it apart from the experience builder with its months.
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

// An item held: the line sorts under the item's category and names it.
class ItemRequirementBuilder final : public RequirementBuilder {
public:
    ItemRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                           std::shared_ptr<const DescriptionFormatter> formatter,
                           std::shared_ptr<const IItemsInfo> itemsInfo);

protected:
    std::string GetCategory(const GameItemsSettings::Requirement& entry) const override;
    std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const override;

private:
    // Needed beside the base's library because the category is looked up from the item name at
    // each build.
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

}  // namespace RequirementsView

/*
 * Adds an item to the base builder's line by asking the items info for one; the category and the
 * number stay those of the base.
 */
#include "ui/items/requirements/builders/InventoryRequirementBuilder.h"

#include "values/Assert.h"

namespace RequirementsView {

InventoryRequirementBuilder::InventoryRequirementBuilder(
    std::shared_ptr<const ItemsRequirements::Library> library,
    std::shared_ptr<const DescriptionFormatter> formatter, std::shared_ptr<const IItemsInfo> itemsInfo)
    : RequirementBuilder(std::move(library), std::move(formatter)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

std::optional<std::string> InventoryRequirementBuilder::GetItem(
    const GameItemsSettings::Requirement& entry) const {
    // The dependency is a category here and the value its level, so an entry of value 3 asks for
    // level 3.
    return m_ItemsInfo->GetBestItem(entry.Dependency, entry.Value);
}

}  // namespace RequirementsView

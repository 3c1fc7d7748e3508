/*
 * Supplies the category and the item of a line for an entry whose dependency is an item name,
 * while the base builder looks up the condition and passes the entry's value on as a plain number.
 */
#include "ui/items/requirements/builders/ItemRequirementBuilder.h"

#include "values/Assert.h"

namespace RequirementsView {

ItemRequirementBuilder::ItemRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                               std::shared_ptr<const DescriptionFormatter> formatter,
                                               std::shared_ptr<const IItemsInfo> itemsInfo)
    : RequirementBuilder(std::move(library), std::move(formatter)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

std::string ItemRequirementBuilder::GetCategory(const GameItemsSettings::Requirement& entry) const {
    // The entry has no category of its own, so the item's is looked up by name.
    return m_ItemsInfo->GetCategory(entry.Dependency);
}

std::optional<std::string> ItemRequirementBuilder::GetItem(
    const GameItemsSettings::Requirement& entry) const {
    return entry.Dependency;
}

}  // namespace RequirementsView

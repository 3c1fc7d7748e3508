/*
 * Sends a requirement entry to the builder registered for it. A registered category name is tried
 * first; otherwise an existing item's name leads to the Experience or Item builder.
 */
#include "ui/items/requirements/builders/AggregateRequirementBuilder.h"

#include <string_view>

#include "ui/items/requirements/RequirementsCategory.h"
#include "values/Assert.h"

namespace RequirementsView {

AggregateRequirementBuilder::AggregateRequirementBuilder(std::shared_ptr<const IItemsInfo> itemsInfo)
    : m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

// Replaces any builder already registered under the category.
void AggregateRequirementBuilder::SetBuilder(std::string category,
                                             std::shared_ptr<const IRequirementBuilder> builder) {
    m_Builders[std::move(category)] = std::move(builder);
}

RequirementAdapterPtr AggregateRequirementBuilder::Build(const GameItemsSettings::Requirement& entry) const {
    std::string_view category;
    if (m_Builders.contains(entry.Dependency)) {
        category = entry.Dependency;
    } else if (m_ItemsInfo->IsItemExist(entry.Dependency)) {
        // For an item, a non-zero value means experience in it, while 0 means just having it.
        category = entry.Value != 0 ? RequirementsCategory::Experience : RequirementsCategory::Item;
    } else {
        return nullptr;
    }
    auto builder = m_Builders.find(category);
    // Reached with no match when Experience or Item was never registered; a null builder also
    // yields no line.
    if (builder == m_Builders.end() || builder->second == nullptr) {
        return nullptr;
    }
    return builder->second->Build(entry);
}

}  // namespace RequirementsView

/*
 * Fills the base builder's hooks for an entry whose dependency is an item name and whose value is
 * a number of months; the base Build calls them once the library has given a condition.
 */
#include "ui/items/requirements/builders/ExperienceRequirementBuilder.h"

#include "values/Assert.h"
#include "values/Duration.h"

namespace RequirementsView {

ExperienceRequirementBuilder::ExperienceRequirementBuilder(
    std::shared_ptr<const ItemsRequirements::Library> library,
    std::shared_ptr<const DescriptionFormatter> formatter, std::shared_ptr<const IItemsInfo> itemsInfo)
    : RequirementBuilder(std::move(library), std::move(formatter)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

std::string ExperienceRequirementBuilder::GetCategory(const GameItemsSettings::Requirement& entry) const {
    return m_ItemsInfo->GetCategory(entry.Dependency);
}

std::optional<std::string> ExperienceRequirementBuilder::GetItem(
    const GameItemsSettings::Requirement& entry) const {
    return entry.Dependency;
}

TextUtils::FormatArg ExperienceRequirementBuilder::GetValue(
    const GameItemsSettings::Requirement& entry) const {
    // Wrapped as a duration, not a bare number: a value of 6 goes out as Months(6).
    return TextUtils::FormatArg(ProjectUtils::Duration::Months(entry.Value));
}

}  // namespace RequirementsView

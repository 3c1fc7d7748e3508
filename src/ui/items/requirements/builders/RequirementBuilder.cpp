/*
 * Builds a requirement line in two stages: first the condition from the library, then an adapter
 * around it with the category, item and value that the virtual hooks give. A derived builder
 * changes the line by overriding hooks, not by repeating Build. The constructor asserts both
 * shared objects, so Build uses them unchecked.
 */
#include "ui/items/requirements/builders/RequirementBuilder.h"

#include "values/Assert.h"

namespace RequirementsView {

RequirementBuilder::RequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                       std::shared_ptr<const DescriptionFormatter> formatter)
    : m_Library(std::move(library)), m_Formatter(std::move(formatter)) {
    // The members are checked because the parameters were moved from and are null by now.
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Formatter);
}

RequirementAdapterPtr RequirementBuilder::Build(const GameItemsSettings::Requirement& entry) const {
    auto origin = CreateOriginRequirement(entry);
    // A line without a condition could never be checked; the catalogues give none such.
    if (origin == nullptr) {
        return nullptr;
    }
    return std::make_shared<RequirementAdapter>(std::move(origin), GetCategory(entry), m_Formatter,
                                                GetItem(entry), GetValue(entry));
}

ItemsRequirements::RequirementPtr RequirementBuilder::CreateOriginRequirement(
    const GameItemsSettings::Requirement& entry) const {
    return m_Library->GetRequirement(entry);
}

std::string RequirementBuilder::GetCategory(const GameItemsSettings::Requirement& entry) const {
    // A derived builder whose dependency is an item name must override this, or the item name
    // would stand as the category.
    return entry.Dependency;
}

std::optional<std::string> RequirementBuilder::GetItem(const GameItemsSettings::Requirement&) const {
    return std::nullopt;
}

TextUtils::FormatArg RequirementBuilder::GetValue(const GameItemsSettings::Requirement& entry) const {
    return TextUtils::FormatArg(entry.Value);
}

}  // namespace RequirementsView

/*
 * Builds a requirement line from its parts and produces its text on request by handing the stored
 * item and value to the formatter.
 */
#include "ui/items/requirements/RequirementAdapter.h"

#include "values/Assert.h"

namespace RequirementsView {

RequirementAdapter::RequirementAdapter(ItemsRequirements::RequirementPtr requirement, std::string category,
                                       std::shared_ptr<const DescriptionFormatter> formatter,
                                       std::optional<std::string> item, TextUtils::FormatArg value)
    : m_Requirement(std::move(requirement)),
      m_Category(std::move(category)),
      m_Formatter(std::move(formatter)),
      m_Item(std::move(item)),
      m_Value(std::move(value)) {
    // Both are dereferenced without a check later, by IsFullFilled and Description, so a line must
    // never be made without them.
    DebugUtils::Assert::IsNotNull(m_Requirement);
    DebugUtils::Assert::IsNotNull(m_Formatter);
}

std::string RequirementAdapter::Description() const {
    return m_Formatter->GetDescription(m_Item, m_Value);
}

}  // namespace RequirementsView

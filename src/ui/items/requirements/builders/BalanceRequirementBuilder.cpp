/*
 * Turns an amount of money into a requirement line: the library supplies the condition, and the
 * adapter joins it to the balance category, the formatter and the amount as the value to show.
 */
#include "ui/items/requirements/builders/BalanceRequirementBuilder.h"

#include <optional>
#include <string>

#include "ui/items/requirements/RequirementsCategory.h"
#include "util/text/FormatArg.h"
#include "values/Assert.h"

namespace RequirementsView {

BalanceRequirementBuilder::BalanceRequirementBuilder(
    std::shared_ptr<const ItemsRequirements::Library> library,
    std::shared_ptr<const DescriptionFormatter> formatter)
    : m_Library(std::move(library)), m_Formatter(std::move(formatter)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Formatter);
}

RequirementAdapterPtr BalanceRequirementBuilder::Build(ProjectUtils::BigNumber amount) const {
    auto origin = m_Library->GetRequirement(amount);
    if (origin == nullptr) {
        return nullptr;
    }
    // No item is given, so FindMissingRequirement can report this line only without a section to
    // open.
    return std::make_shared<RequirementAdapter>(std::move(origin), std::string(RequirementsCategory::Balance),
                                                m_Formatter, std::nullopt, TextUtils::FormatArg(amount));
}

}  // namespace RequirementsView

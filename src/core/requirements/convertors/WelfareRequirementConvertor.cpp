/*
 * Turns an entry into a requirement on the shared Welfare, with the entry's value as the amount
 * asked.
 */
#include "core/requirements/convertors/WelfareRequirementConvertor.h"

#include <memory>
#include <utility>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/WelfareRequirement.h"
#include "core/welfare/Welfare.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

WelfareRequirementConvertor::WelfareRequirementConvertor(std::shared_ptr<const GameCore::Welfare> welfare)
    : m_Welfare(std::move(welfare)) {
    Assert::IsNotNull(m_Welfare);
}

// The entry's value is widened to double, the type the requirement is given. A value of 0 still
// yields a requirement.
RequirementPtr WelfareRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    return std::make_shared<WelfareRequirement>(m_Welfare, static_cast<double>(entry.Value));
}

}  // namespace ItemsRequirements

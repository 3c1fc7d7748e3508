/*
 * Checks that the periods counted for one item have reached a fixed number; the count is looked up
 * by item name at each call.
 */
#include "core/requirements/kinds/ExperienceRequirement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/items/IExperience.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

ExperienceRequirement::ExperienceRequirement(std::shared_ptr<const GameCore::IExperience> experience,
                                             std::string item, std::uint32_t periodsCount)
    : m_Experience(std::move(experience)), m_Item(std::move(item)), m_PeriodsCount(periodsCount) {
    Assert::IsNotNull(m_Experience);
    Assert::IsNotEmpty(m_Item);
}

bool ExperienceRequirement::IsFullFilled() const {
    // The bound is inclusive: with m_PeriodsCount 6, 6 periods pass and 5 do not.
    return m_Experience != nullptr && m_Experience->GetPeriods(m_Item) >= m_PeriodsCount;
}

}  // namespace ItemsRequirements

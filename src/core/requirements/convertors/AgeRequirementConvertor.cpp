/*
 * Turns an entry into an age requirement over the shared LifeTime, with the entry's value as the
 * age.
 */
#include "core/requirements/convertors/AgeRequirementConvertor.h"

#include <memory>
#include <utility>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/AgeRequirement.h"
#include "core/welfare/LifeTime.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

AgeRequirementConvertor::AgeRequirementConvertor(std::shared_ptr<const GameCore::LifeTime> lifeTime)
    : m_LifeTime(std::move(lifeTime)) {
    Assert::IsNotNull(m_LifeTime);
}

// The value passes through unchanged and 0 gets no special case, so the result is never null here.
RequirementPtr AgeRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    return std::make_shared<AgeRequirement>(m_LifeTime, entry.Value);
}

}  // namespace ItemsRequirements

/*
 * Tests a shared life time against a fixed minimum age, read anew at each call.
 */
#include "core/requirements/kinds/AgeRequirement.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "core/welfare/LifeTime.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

AgeRequirement::AgeRequirement(std::shared_ptr<const GameCore::LifeTime> lifeTime, std::uint32_t age)
    : m_LifeTime(std::move(lifeTime)), m_Age(age) {
    Assert::IsNotNull(m_LifeTime);
}

bool AgeRequirement::IsFullFilled() const {
    // Inclusive: with m_Age 18, 18 passes and 17 fails; a null life time fails too.
    return m_LifeTime != nullptr && m_LifeTime->Age() >= m_Age;
}

}  // namespace ItemsRequirements

/*
 * Turns the state of one shared cooldown into a requirement that is met while that cooldown is
 * inactive.
 */
#include "core/requirements/kinds/CooldownRequirement.h"

#include <memory>
#include <utility>

#include "core/cooldown/Cooldown.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

CooldownRequirement::CooldownRequirement(std::shared_ptr<const ItemsCooldown::Cooldown> cooldown)
    : m_Cooldown(std::move(cooldown)) {
    Assert::IsNotNull(m_Cooldown);
}

bool CooldownRequirement::IsFullFilled() const {
    // With no cooldown object the answer is unmet, not met.
    return m_Cooldown != nullptr && !m_Cooldown->IsActive();
}

}  // namespace ItemsRequirements

/*
 * Answers per category whether the cooldown applies, and hands out one requirement built in
 * advance.
 */
#include "core/requirements/factories/CooldownRequirementFactory.h"

#include <memory>
#include <string>
#include <utility>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/kinds/CooldownRequirement.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

CooldownRequirementFactory::CooldownRequirementFactory(
    std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown)
    : m_Info(std::move(info)), m_Requirement(std::make_shared<CooldownRequirement>(std::move(cooldown))) {
    Assert::IsNotNull(m_Info);
}

RequirementPtr CooldownRequirementFactory::Create(const std::string& category) const {
    // Two categories with a cooldown get the same pointer, so they open and close together.
    return m_Info != nullptr && m_Info->HasCooldownForCategory(category) ? m_Requirement : nullptr;
}

}  // namespace ItemsRequirements

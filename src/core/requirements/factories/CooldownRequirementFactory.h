/*
 * Declares the factory that ties categories to the single cooldown: the info decides which
 * categories are affected, and the requirement reports the cooldown's state.
 */
#pragma once

#include <memory>
#include <string>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/factories/ICooldownRequirementFactory.h"
#include "di/Deps.h"

namespace ItemsRequirements {

// One shared requirement for every category with a cooldown.
class CooldownRequirementFactory final : public ICooldownRequirementFactory {
public:
    using Inject = di::Deps<ItemsCooldown::CooldownInfo, ItemsCooldown::Cooldown>;

    CooldownRequirementFactory(std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                               std::shared_ptr<const ItemsCooldown::Cooldown> cooldown);
    RequirementPtr Create(const std::string& category) const override;

private:
    std::shared_ptr<const ItemsCooldown::CooldownInfo> m_Info;
    // Built once in the constructor and shared by all callers, so it must not hold anything
    // specific to a category.
    RequirementPtr m_Requirement;
};

}  // namespace ItemsRequirements

/*
 * Declares a requirement with no item name or threshold: the shared cooldown alone decides the
 * answer.
 */
#pragma once

#include <memory>

#include "core/cooldown/Cooldown.h"
#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

// No item cools down at all.
class CooldownRequirement final : public IRequirement {
public:
    explicit CooldownRequirement(std::shared_ptr<const ItemsCooldown::Cooldown> cooldown);
    bool IsFullFilled() const override;

private:
    // The same object is read at each call, so its later changes count.
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
};

}  // namespace ItemsRequirements

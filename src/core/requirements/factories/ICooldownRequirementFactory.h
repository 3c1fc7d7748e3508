#pragma once

#include <string>

#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

class ICooldownRequirementFactory {
public:
    virtual ~ICooldownRequirementFactory() = default;
    // Null for a category without a cooldown.
    virtual RequirementPtr Create(const std::string& category) const = 0;
};

}  // namespace ItemsRequirements

#pragma once

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

// One catalogue entry into a live requirement; null when the entry asks nothing.
class IRequirementConvertor {
public:
    virtual ~IRequirementConvertor() = default;
    virtual RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const = 0;
};

}  // namespace ItemsRequirements

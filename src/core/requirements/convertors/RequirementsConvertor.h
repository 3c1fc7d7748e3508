#pragma once

#include <vector>

#include "core/catalogue/RequirementsSet.h"
#include "core/catalogue/settings/Requirement.h"

namespace ItemsRequirements {

// A catalogue record's pairs as requirement entries, in their order.
class RequirementsConvertor {
public:
    static std::vector<GameItemsSettings::Requirement> Convert(
        const CoreItems::RequirementsSet& requirements) {
        return GameItemsSettings::Convert(requirements);
    }
};

}  // namespace ItemsRequirements

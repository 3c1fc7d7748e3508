/*
 * Joins several requirements into one that is met when none of them is unmet.
 */
#include "core/requirements/kinds/AggregateRequirement.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

AggregateRequirement::AggregateRequirement(std::vector<RequirementPtr> requirements)
    : m_Requirements(std::move(requirements)) {}

bool AggregateRequirement::IsFullFilled() const {
    return std::all_of(m_Requirements.begin(), m_Requirements.end(), [](const RequirementPtr& requirement) {
        // A null entry counts as met; all_of stops at the first unmet entry, so later ones are not
        // asked.
        return requirement == nullptr || requirement->IsFullFilled();
    });
}

}  // namespace ItemsRequirements

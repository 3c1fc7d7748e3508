/*
 * Declares a requirement made of other requirements, which lets groups nest, since a group is
 * itself an IRequirement.
 */
#pragma once

#include <vector>

#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

// Every requirement holds; an empty list holds.
class AggregateRequirement final : public IRequirement {
public:
    explicit AggregateRequirement(std::vector<RequirementPtr> requirements);
    bool IsFullFilled() const override;
    // The reference lives no longer than this object.
    const std::vector<RequirementPtr>& Requirements() const { return m_Requirements; }

private:
    std::vector<RequirementPtr> m_Requirements;
};

}  // namespace ItemsRequirements

#pragma once

#include <memory>

#include "core/requirements/IRequirement.h"
#include "core/welfare/Welfare.h"

namespace ItemsRequirements {

// Happiness (or health) is at least the value.
class WelfareRequirement final : public IRequirement {
public:
    WelfareRequirement(std::shared_ptr<const GameCore::Welfare> welfare, double value);
    bool IsFullFilled() const override;
    double Value() const { return m_Value; }

private:
    std::shared_ptr<const GameCore::Welfare> m_Welfare;
    double m_Value;
};

}  // namespace ItemsRequirements

#pragma once

#include <cstdint>
#include <memory>

#include "core/requirements/IRequirement.h"
#include "core/welfare/LifeTime.h"

namespace ItemsRequirements {

// The character is at least this old, in whole years.
class AgeRequirement final : public IRequirement {
public:
    AgeRequirement(std::shared_ptr<const GameCore::LifeTime> lifeTime, std::uint32_t age);
    bool IsFullFilled() const override;
    std::uint32_t Age() const { return m_Age; }

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    std::uint32_t m_Age;
};

}  // namespace ItemsRequirements

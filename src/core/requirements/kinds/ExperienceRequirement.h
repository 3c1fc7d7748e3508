/*
 * Holds the item name and the number of periods to reach, while the counted periods stay in the
 * shared experience object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/items/IExperience.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// Months spent in an item (the previous job).
class ExperienceRequirement final : public IRequirement {
public:
    ExperienceRequirement(std::shared_ptr<const GameCore::IExperience> experience, std::string item,
                          std::uint32_t periodsCount);
    bool IsFullFilled() const override;
    // Inside this class the name Item means this getter and hides the Item struct of the
    // namespace.
    const std::string& Item() const { return m_Item; }
    std::uint32_t PeriodsCount() const { return m_PeriodsCount; }

private:
    std::shared_ptr<const GameCore::IExperience> m_Experience;
    std::string m_Item;
    std::uint32_t m_PeriodsCount;
};

}  // namespace ItemsRequirements

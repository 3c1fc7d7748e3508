#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/IDurationInfo.h"
#include "values/RangeDictionary.h"

namespace ItemsCooldown {

// A step table of (item level, seconds): the value of the greatest level not above the item's.
class LevelDependentDurationInfo final : public IDurationInfo {
public:
    LevelDependentDurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                               const std::vector<std::pair<std::uint32_t, std::uint32_t>>& levelDurations);

    std::uint32_t GetCooldownDuration(std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    ProjectUtils::RangeDictionary<std::uint32_t, std::uint32_t> m_Durations;
};

}  // namespace ItemsCooldown

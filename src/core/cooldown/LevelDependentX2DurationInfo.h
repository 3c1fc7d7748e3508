#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/IDurationInfo.h"

namespace ItemsCooldown {

// Doubles with every level from the start duration at level 1; the largest value stops the growth.
class LevelDependentX2DurationInfo final : public IDurationInfo {
public:
    LevelDependentX2DurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                 std::uint32_t startDuration);

    std::uint32_t GetCooldownDuration(std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::uint32_t m_StartDuration;
};

}  // namespace ItemsCooldown

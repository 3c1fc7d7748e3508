/*
 * Computes the cooldown from the item's level by repeated doubling, held within 32 bits.
 */
#include "core/cooldown/LevelDependentX2DurationInfo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "values/Assert.h"

namespace ItemsCooldown {

LevelDependentX2DurationInfo::LevelDependentX2DurationInfo(
    std::shared_ptr<const CoreItems::InventoryLibrary> library, std::uint32_t startDuration)
    : m_Library(std::move(library)), m_StartDuration(startDuration) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsTrue(startDuration != 0);
}

std::uint32_t LevelDependentX2DurationInfo::GetCooldownDuration(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(itemName) : nullptr;
    // Level 0 lies below the first step, so it has no cooldown, like an unknown item.
    if (item == nullptr || item->Level == 0) {
        return 0;
    }
    // The sum runs in 64 bits: a value below Max doubles to less than 2^33, so it cannot wrap
    // before the check stops the loop.
    constexpr std::uint64_t Max = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t duration = m_StartDuration;
    // Level 1 runs no step; a start of 30 at level 4 runs three and gives 240.
    for (std::uint32_t level = 1; level < item->Level && duration < Max; ++level) {
        duration *= 2;
    }
    return static_cast<std::uint32_t>(duration < Max ? duration : Max);
}

}  // namespace ItemsCooldown

/*
 * Looks an item up in the library and reads the seconds for its level from a step table that the
 * constructor fills once.
 */
#include "core/cooldown/LevelDependentDurationInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "values/Assert.h"

namespace ItemsCooldown {

LevelDependentDurationInfo::LevelDependentDurationInfo(
    std::shared_ptr<const CoreItems::InventoryLibrary> library,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& levelDurations)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    // The pairs are (lowest level, seconds): with (1, 30) and (5, 60), an item of level 4 takes 30
    // and one of level 5 takes 60.
    for (const auto& [level, seconds] : levelDurations) {
        m_Durations.Add(level, seconds);
    }
}

std::uint32_t LevelDependentDurationInfo::GetCooldownDuration(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(itemName) : nullptr;
    // A name the library does not know gives 0 seconds.
    return item != nullptr ? m_Durations.Get(item->Level) : 0;
}

}  // namespace ItemsCooldown

/*
 * Keeps two independent tables by item name, base star counts and granted items, and applies the
 * life's mode each time a count is read. Clearing the granted items leaves the counts alone.
 */
#include "currencies/stars/StarsItemsInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "values/Assert.h"

namespace MetaIntegration {

StarsItemsInfo::StarsItemsInfo(std::shared_ptr<const ProjectUtils::GameState> gameState,
                               std::uint32_t multiplier)
    : m_GameState(std::move(gameState)), m_Multiplier(multiplier) {
    DebugUtils::Assert::IsNotNull(m_GameState);
    // With 0 every count would read as 0 in hard mode and no item would grant anything.
    DebugUtils::Assert::IsTrue(m_Multiplier != 0);
}

void StarsItemsInfo::SetStarsCount(std::string_view itemName, std::uint32_t value) {
    m_Stars.insert_or_assign(std::string(itemName), value);
}

std::uint32_t StarsItemsInfo::GetStarsCount(std::string_view itemName) const {
    const auto it = m_Stars.find(itemName);
    if (it == m_Stars.end()) {
        return 0;
    }
    // Multiplied in 64 bits and then capped: 3,000,000,000 doubled would wrap to 1,705,032,704 in
    // 32 bits, but comes back as 4,294,967,295.
    const std::uint64_t count = std::uint64_t{it->second} * GetMultiplier();
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t StarsItemsInfo::GetMultiplier() const {
    return m_GameState->HardMode ? m_Multiplier : 1;
}

bool StarsItemsInfo::IsActivated(std::string_view itemName) const {
    return m_ActivatedItems.find(itemName) != m_ActivatedItems.end();
}

void StarsItemsInfo::MarkAsActivated(std::string_view itemName) {
    // A name already in the set stays as it is, so marking twice changes nothing.
    m_ActivatedItems.emplace(itemName);
}

std::vector<std::string> StarsItemsInfo::GetAllActivatedItems() const {
    return {m_ActivatedItems.begin(), m_ActivatedItems.end()};
}

}  // namespace MetaIntegration

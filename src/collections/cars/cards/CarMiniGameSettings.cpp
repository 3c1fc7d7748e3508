/*
 * Holds the numbers given at construction and answers from them alone, so the same car and attempt
 * count give the same result each time.
 */
#include "collections/cars/cards/CarMiniGameSettings.h"

#include <utility>

namespace GameCollection {

CarMiniGameSettings::CarMiniGameSettings(platform::TimeSpan startCooldownDuration,
                                         platform::TimeSpan cooldownIncreaseDuration,
                                         WinningAttempts winningAttempts)
    : m_StartCooldownDuration(startCooldownDuration),
      m_CooldownIncreaseDuration(cooldownIncreaseDuration),
      m_WinningAttempts(std::move(winningAttempts)) {}

std::uint32_t CarMiniGameSettings::GetGuaranteeWinningAttempt(std::string_view itemName) const {
    // The map compares with std::less<>, so the string_view is looked up without building a
    // std::string.
    const auto it = m_WinningAttempts.find(itemName);
    return it == m_WinningAttempts.end() ? NeverWinning : it->second;
}

platform::TimeSpan CarMiniGameSettings::GetCooldownDuration(std::string_view,
                                                            std::uint32_t attemptsCount) const {
    // Besides giving no wait before the first game, this keeps the unsigned attemptsCount - 1
    // below from wrapping to 4294967295.
    if (attemptsCount == 0) {
        return platform::TimeSpan::zero();
    }
    return m_StartCooldownDuration +
           m_CooldownIncreaseDuration * static_cast<std::int64_t>(attemptsCount - 1);
}

}  // namespace GameCollection

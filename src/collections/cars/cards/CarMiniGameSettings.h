#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace GameCollection {

// The car cards game's rules for every car: from which attempt count the next game is a sure
// win, and the wait after a game, which grows with every attempt.
class CarMiniGameSettings {
public:
    using WinningAttempts = std::map<std::string, std::uint32_t, std::less<>>;
    static constexpr std::uint32_t NeverWinning = std::numeric_limits<std::uint32_t>::max();

    CarMiniGameSettings(platform::TimeSpan startCooldownDuration, platform::TimeSpan cooldownIncreaseDuration,
                        WinningAttempts winningAttempts);

    // NeverWinning for a car without an entry.
    std::uint32_t GetGuaranteeWinningAttempt(std::string_view itemName) const;
    // Zero before the first attempt, then start + increase for every further attempt.
    platform::TimeSpan GetCooldownDuration(std::string_view itemName, std::uint32_t attemptsCount) const;

private:
    platform::TimeSpan m_StartCooldownDuration;
    platform::TimeSpan m_CooldownIncreaseDuration;
    WinningAttempts m_WinningAttempts;
};

}  // namespace GameCollection

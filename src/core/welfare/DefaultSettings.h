/*
 * Holds compile-time defaults and packs three of them into the state of a new life.
 */
#pragma once

#include <cstdint>

#include "core/welfare/InitialGameState.h"

namespace GameCore {

// The core's built-in numbers.
struct DefaultSettings {
    static constexpr std::uint32_t StartBalance = 500;
    static constexpr std::uint32_t StartCharacterAge = 17;
    static constexpr std::uint32_t MaxCharacterAge = 100;
    static constexpr double TransportRefoundMultiplier = 0.5;
    static constexpr std::uint32_t FireAlertSafePeriods = 2;

    // Ages 17 and 100 leave 83 years, which InitialGameState turns into 83 * 12 = 996 life energy.
    static InitialGameState GetInitialGameState() {
        return InitialGameState{StartBalance, StartCharacterAge, MaxCharacterAge};
    }
};

}  // namespace GameCore

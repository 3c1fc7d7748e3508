#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"

namespace GameTopBar {

// The top bar of the main screen: coins and stars counters, the health and happiness bars, each
// fed by its value provider. Its root fills the strip it is placed in.
struct TopBarTemplate {
    static constexpr std::string_view Path = "Prefabs/TopBar";
    static constexpr engine::Rgba BackgroundColour{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba HealthColour{0xE5, 0x48, 0x4D, 0xFF};
    static constexpr engine::Rgba HappinessColour{0xF4, 0xB9, 0x42, 0xFF};
    // The trailing bar: a pale shade that shows what is being lost or gained.
    static constexpr engine::Rgba TrailColour{0xFF, 0xFF, 0xFF, 0xB0};
    static constexpr engine::Rgba TrackColour{0x1A, 0x24, 0x36, 0xFF};
    // The coins counter, where the lesson on a losing month points.
    static constexpr std::string_view BalanceInfoMarker = "BalanceInfo";

    static void Register(engine::Templates& templates);
};

}  // namespace GameTopBar

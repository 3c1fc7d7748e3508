#pragma once

#include <cstddef>

#include "engine/Templates.h"

namespace RewardSystem {

// The six flights' templates: coins and tickets fly every icon, stars as many as asked and leave
// dust where they land.
struct RewardAnimationTemplates {
    static constexpr std::size_t CoinIcons = 4;
    static constexpr std::size_t StarIcons = 5;
    static constexpr std::size_t TicketIcons = 4;
    static constexpr std::size_t DustSparks = 5;
    static constexpr float IconSize = 44.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace RewardSystem

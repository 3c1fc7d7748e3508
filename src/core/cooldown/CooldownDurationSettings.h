/*
 * Holds a starting duration and a list of points with durations of their own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/cooldown/CooldownDurationSettingsPoint.h"

namespace ItemsCooldown {

struct CooldownDurationSettings {
    std::uint32_t StartDuration = 0;
    std::vector<CooldownDurationSettingsPoint> Points;
};

}  // namespace ItemsCooldown

#pragma once

#include "util/time/cooldown/IServerTime.h"

namespace ServerCooldown {

struct CooldownInfo {
    DateTime StartTime{};
    // The length, reductions already taken off.
    TimeSpan Cooldown{};
    // The fraction done when the record was made; not clamped.
    double Fill = 0.0;
};

}  // namespace ServerCooldown

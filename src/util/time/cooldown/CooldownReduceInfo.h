/*
 * One reduction's length and how many were granted; CooldownUpdater multiplies the two.
 */
#pragma once

#include <cstdint>

#include "util/time/cooldown/IServerTime.h"

namespace ServerCooldown {

struct CooldownReduceInfo {
    TimeSpan ReducedDuration{};
    std::int32_t CountOfReduces = 0;
};

}  // namespace ServerCooldown

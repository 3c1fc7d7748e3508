#pragma once

#include <chrono>
#include <cstdint>

#include "frame/save/SaveChecks.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {

// The Unix seconds a stored time is held to: those of the clock's dates. A damaged save may hold
// any 64-bit number, and turning one beyond them into the clock's ticks, or adding to it, overflows.
inline constexpr std::int64_t EarliestStoredTimeStamp = SaveSystem::EarliestTimeStamp;
inline constexpr std::int64_t LatestStoredTimeStamp = SaveSystem::LatestTimeStamp;
using SaveSystem::HoldTimeStamp;

// The server time of stored Unix seconds, held to the clock's dates.
inline ServerDateTime StoredServerTime(std::int64_t seconds) {
    return ServerDateTime(std::chrono::seconds(HoldTimeStamp(seconds)));
}

}  // namespace ProjectUtils

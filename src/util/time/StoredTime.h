#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "util/time/IServerTime.h"

namespace ProjectUtils {

// The Unix seconds a stored time is held to: those of the clock's dates, 0001-01-01T00:00:00 to
// 9999-12-31T23:59:59. A damaged save may hold any 64-bit number, and turning one beyond them into
// the clock's ticks, or adding to it, overflows.
inline constexpr std::int64_t EarliestStoredTimeStamp = -62'135'596'800;
inline constexpr std::int64_t LatestStoredTimeStamp = 253'402'300'799;

constexpr std::int64_t HoldTimeStamp(std::int64_t seconds) {
    return std::clamp(seconds, EarliestStoredTimeStamp, LatestStoredTimeStamp);
}

// The server time of stored Unix seconds, held to the clock's dates.
inline ServerDateTime StoredServerTime(std::int64_t seconds) {
    return ServerDateTime(std::chrono::seconds(HoldTimeStamp(seconds)));
}

}  // namespace ProjectUtils

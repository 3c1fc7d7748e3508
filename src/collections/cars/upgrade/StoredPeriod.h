#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/culture/Culture.h"

namespace GameCollection {

// A wait's period as a record stores it, in seconds. A longer one than any wait of the
// collections, a negative one or one that is not a number is damage and reads as none.
inline platform::TimeSpan StoredPeriod(double seconds) {
    constexpr double LongestPeriodSeconds = 100.0 * 365 * 24 * 3600;
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return platform::TimeSpan::zero();
    }
    return std::chrono::duration_cast<platform::TimeSpan>(
        std::chrono::duration<double>(std::min(seconds, LongestPeriodSeconds)));
}

}  // namespace GameCollection

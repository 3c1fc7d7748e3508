/*
 * Reads the system's steady, wall and boot clocks and converts them to plain seconds or calendar
 * fields.
 */
#include "platform/Clocks.h"

#include <time.h>

#include <chrono>

namespace platform {

double SystemRealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemLocalClock::Now() const {
    time_t now = ::time(nullptr);
    tm local{};
    if (::localtime_r(&now, &local) == nullptr) {
        return {};
    }
    // tm counts years from 1900 and months from 0, so 124 and 1 become 2024 and 2.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::int64_t SystemLocalClock::UnixSeconds() const {
    return static_cast<std::int64_t>(::time(nullptr));
}

double SystemBootClock::SecondsSinceBoot() const {
    timespec now{};
    // CLOCK_BOOTTIME counts time asleep, which CLOCK_MONOTONIC leaves out on Linux, so the second
    // serves only when the first fails.
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        ::clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace platform

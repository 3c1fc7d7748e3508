/*
 * Converts between Duration, a count with a unit, and a plain millisecond span. Building from a
 * span picks the largest unit that fits and drops the remainder, so the trip back can be shorter
 * than the original. Both directions settle the unlimited and zero values before looking at units.
 */
#include "values/Duration.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace ProjectUtils {

namespace {

using DaySpan = std::chrono::duration<std::int64_t, std::ratio<86400>>;

TimeSpan DaysToSpan(std::uint64_t days) {
    // The largest whole number of days a 64-bit millisecond count holds, 106751991167. Converting
    // more would overflow, so DaysToSpan saturates instead.
    constexpr std::uint64_t MaxDays =
        static_cast<std::uint64_t>(TimeSpan::max().count() / TimeSpan(DaySpan(1)).count());
    if (days > MaxDays) {
        return TimeSpan::max();
    }
    return DaySpan(static_cast<std::int64_t>(days));
}

}  // namespace

Duration::Duration(TimeSpan span) {
    // Must come before the day branch, which would clamp this span to 0xFFFFFFFF days; that is
    // unequal to Unlimited because the unit differs.
    if (span == TimeSpan::max()) {
        *this = Unlimited;
        return;
    }
    if (span <= TimeSpan::zero()) {
        *this = Zero;
        return;
    }
    const auto days = std::chrono::duration_cast<DaySpan>(span).count();
    if (days >= 1) {
        // a span of more than 0xFFFFFFFF days is as good as unlimited
        const auto clamped = std::min<std::int64_t>(days, UnlimitedValue);
        *this = Duration::Days(static_cast<std::uint32_t>(clamped));
        return;
    }
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(span).count();
    if (hours > 0) {
        *this = Duration::Hours(static_cast<std::uint32_t>(hours));
        return;
    }
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count();
    if (minutes > 0) {
        *this = Duration::Minutes(static_cast<std::uint32_t>(minutes));
        return;
    }
    *this = Duration::Seconds(
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(span).count()));
}

TimeSpan Duration::ToTimeSpan() const {
    if (IsUnlimited()) {
        return TimeSpan::max();
    }
    if (IsZero()) {
        return TimeSpan::zero();
    }
    switch (Units) {
        case TimeUnits::Seconds:
            return std::chrono::seconds(Value);
        case TimeUnits::Minutes:
            return std::chrono::minutes(Value);
        case TimeUnits::Hours:
            return std::chrono::hours(Value);
        case TimeUnits::Days:
            return DaysToSpan(Value);
        case TimeUnits::Months:
            // Widened before multiplying: 0x10000000 months are 8053063680 days, which would wrap
            // in 32 bits.
            return DaysToSpan(std::uint64_t{DaysPerMonth} * Value);
        case TimeUnits::Years:
            return DaysToSpan(std::uint64_t{DaysPerYear} * Value);
    }
    // Reached only when Units holds a number outside the enumerators, since each case returns.
    return TimeSpan::min();
}

}  // namespace ProjectUtils

#pragma once

#include <chrono>
#include <cstdint>

namespace ProjectUtils {

// The real-time features' span type. Milliseconds in 64 bits hold every day count a Duration can
// name, so no conversion below can overflow short of the saturating cases.
using TimeSpan = std::chrono::milliseconds;

// A length of time kept in the unit it was given in, so three months stay three months when printed.
struct Duration {
    enum class TimeUnits : std::uint8_t {
        Seconds = 0,
        Minutes = 1,
        Hours = 2,
        Days = 3,
        Months = 4,
        Years = 5
    };

    static constexpr std::uint32_t UnlimitedValue = 0xFFFFFFFFu;
    static constexpr std::uint32_t DaysPerMonth = 30;
    static constexpr std::uint32_t DaysPerYear = 365;

    static const Duration Zero;
    static const Duration Unlimited;

    std::uint32_t Value = 0;
    TimeUnits Units = TimeUnits::Seconds;

    constexpr Duration() = default;
    constexpr Duration(std::uint32_t value, TimeUnits units) : Value(value), Units(units) {}
    // The largest unit with a non-zero part: whole days, else hours, minutes, seconds; the rest is
    // dropped. The maximum span is Unlimited; a negative span counts as zero.
    explicit Duration(TimeSpan span);

    static constexpr Duration Seconds(std::uint32_t n) { return {n, TimeUnits::Seconds}; }
    static constexpr Duration Minutes(std::uint32_t n) { return {n, TimeUnits::Minutes}; }
    static constexpr Duration Hours(std::uint32_t n) { return {n, TimeUnits::Hours}; }
    static constexpr Duration Days(std::uint32_t n) { return {n, TimeUnits::Days}; }
    static constexpr Duration Months(std::uint32_t n) { return {n, TimeUnits::Months}; }
    static constexpr Duration Years(std::uint32_t n) { return {n, TimeUnits::Years}; }

    constexpr bool IsZero() const { return Value == 0; }
    constexpr bool IsUnlimited() const { return Value == UnlimitedValue; }

    // Unlimited gives the maximum span, a month is 30 days and a year 365; a damaged unit gives the
    // minimum span. Spans beyond the type's range saturate at the maximum.
    TimeSpan ToTimeSpan() const;
    explicit operator TimeSpan() const { return ToTimeSpan(); }

    friend constexpr bool operator==(const Duration&, const Duration&) = default;
};

inline constexpr Duration Duration::Zero{0, Duration::TimeUnits::Seconds};
inline constexpr Duration Duration::Unlimited{Duration::UnlimitedValue, Duration::TimeUnits::Seconds};

}  // namespace ProjectUtils

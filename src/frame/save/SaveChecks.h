#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/culture/Culture.h"

// Rules for stored values that the game itself could never have written: a time past its clocks,
// an amount past what its rules give, a flag or a fraction where a count belongs.

namespace SaveSystem {

// The first and the last second the game's clocks show, in Unix seconds: the first day of the
// year 1 and the end of the year 9999.
inline constexpr std::int64_t EarliestTimeStamp = -62'135'596'800;
inline constexpr std::int64_t LatestTimeStamp = 253'402'300'799;

// Whether a stored span of days, hours, minutes and seconds fits the game's time span with any
// fraction of a second beside it: more would overflow it.
constexpr bool SpanFits(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    constexpr std::int64_t MaxSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(platform::TimeSpan::max()).count() - 1;
    return days >= 0 && days <= MaxSeconds / 86'400 &&
           days * 86'400 + hours * 3'600 + minutes * 60 + seconds <= MaxSeconds;
}

// Stored seconds held within the clocks' range (or from a later earliest), so that a damaged stamp
// becomes a time point without overflowing it.
constexpr std::int64_t HoldTimeStamp(std::int64_t seconds, std::int64_t earliest = EarliestTimeStamp) {
    return std::clamp(seconds, earliest, LatestTimeStamp);
}

// A stored amount held within [low, high]; NaN gives low.
constexpr double HoldAmount(double value, double low, double high) {
    if (!(value >= low)) {
        return low;
    }
    return value <= high ? value : high;
}

// Stored coins that something holds for the player (a deposit, a letter): a finite amount above
// nothing; anything else holds none.
inline double HeldCoins(double coins) {
    return std::isfinite(coins) && coins > 0.0 ? coins : 0.0;
}

// Drops every entry whose key an earlier entry has, the first of each standing, as the live rules
// keep one entry per key. Gives how many it dropped.
template <class T, class KeyOf>
std::size_t DropLaterCopies(std::vector<T>& entries, KeyOf keyOf) {
    std::unordered_set<std::string> seen;
    const std::size_t count = entries.size();
    std::erase_if(entries, [&](const T& entry) { return !seen.insert(keyOf(entry)).second; });
    return count - entries.size();
}

// A member that must pass Check when it is there: anything else fails the whole record, so the
// file counts as damaged and an older one loads. Used as
// `template <> struct SaveSystem::MemberReader<&State::Name> : SaveSystem::RequireWhenPresent<IsCount> {};`.
template <class Check>
struct RequireWhenPresent {
    template <class BasicJsonType, class T>
    static void Read(const BasicJsonType& json, const char* name, T& value, const T& fallback) {
        const auto it = json.find(name);
        if (it == json.end()) {
            value = fallback;
            return;
        }
        if (!Check{}(*it)) {
            throw std::out_of_range(std::string("the member ") + name + " holds no value the game writes");
        }
        value = it->template get<T>();
    }
};

// A count as the game writes it: a whole number in JSON's integer form, so neither `true` nor 1.5
// reads as 1. Its range is the field's, checked by the conversion.
struct IsCount {
    bool operator()(const auto& json) const { return json.is_number_integer(); }
};

}  // namespace SaveSystem

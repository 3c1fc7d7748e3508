#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace SurveySystem {

// An age answer: [StartAge, MaxAge]; an open top is the largest value.
struct AgeRange {
    static constexpr std::uint32_t NotLimited = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t StartAge = 0;
    std::uint32_t MaxAge = 0;

    static AgeRange Between(std::uint32_t a, std::uint32_t b) { return {std::min(a, b), std::max(a, b)}; }
    static AgeRange Under(std::uint32_t age) { return {0, age}; }
    static AgeRange Over(std::uint32_t age) { return {age, NotLimited}; }
    static AgeRange Unknown() { return {0, 0}; }

    bool IsNotLimited() const { return MaxAge == NotLimited; }
    // "13-17", or "66+" with an open top, whatever the player's language.
    std::string ToText() const {
        return IsNotLimited() ? std::to_string(StartAge) + "+"
                              : std::to_string(StartAge) + "-" + std::to_string(MaxAge);
    }
    friend bool operator==(const AgeRange&, const AgeRange&) = default;
};

}  // namespace SurveySystem

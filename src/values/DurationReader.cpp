/*
 * Turns a number with a one-letter unit suffix into a Duration by finding the suffix and parsing
 * what stands before it.
 */
#include "values/DurationReader.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "values/Duration.h"
#include "values/InvariantNumber.h"
#include "values/text/DurationReader.h"

namespace ProjectUtils {

Duration DurationReader::Read(std::string_view text) {
    if (text == "unlim") {
        return Duration::Unlimited;
    }
    static constexpr std::array<std::pair<char, Duration::TimeUnits>, 6> Suffixes{{
        {'s', Duration::TimeUnits::Seconds},
        {'m', Duration::TimeUnits::Minutes},
        {'h', Duration::TimeUnits::Hours},
        {'d', Duration::TimeUnits::Days},
        {'M', Duration::TimeUnits::Months},
        {'y', Duration::TimeUnits::Years},
    }};
    // Suffixes are case-sensitive: 5m is minutes, 5M months. A zero or unreadable amount matches
    // no later suffix and falls out to Zero, so 0d compares equal to Zero, whose unit is seconds.
    for (const auto& [suffix, units] : Suffixes) {
        if (text.empty() || text.back() != suffix) {
            continue;
        }
        std::uint32_t amount = 0;
        if (InvariantNumber::TryParseUInt32(text.substr(0, text.size() - 1), amount) && amount != 0) {
            return Duration(amount, units);
        }
    }
    return Duration::Zero;
}

}  // namespace ProjectUtils

/*
 * Turns text such as "15m" into a span: the last character picks the unit and all before it has to
 * parse as a 32-bit integer.
 */
#include "values/text/DurationReader.h"

#include <chrono>
#include <cstdint>
#include <string_view>

#include "values/Duration.h"
#include "values/InvariantNumber.h"

namespace TextUtils {

bool DurationReader::Read(std::string_view text, ProjectUtils::TimeSpan& span) {
    span = ProjectUtils::TimeSpan::zero();
    if (text.empty()) {
        return false;
    }
    std::int32_t amount = 0;
    if (!ProjectUtils::InvariantNumber::TryParseInt32(text.substr(0, text.size() - 1), amount)) {
        return false;
    }
    switch (text.back()) {
        case 'd':
            span = std::chrono::duration<std::int64_t, std::ratio<86400>>(amount);
            break;
        case 'h':
            span = std::chrono::hours(amount);
            break;
        case 'm':
            span = std::chrono::minutes(amount);
            break;
        case 's':
            span = std::chrono::seconds(amount);
            break;
        default:
            return false;
    }
    // A zero or negative amount fails but leaves its span written: "-3d" returns false with minus
    // three days in `span`.
    return span > ProjectUtils::TimeSpan::zero();
}

}  // namespace TextUtils

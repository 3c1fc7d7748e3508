/*
 * Parses a time span by consuming the text from the front: the helpers remove what they matched
 * from the view, and Read picks the next step by what is left. Accepted are days alone, or hours
 * and minutes with optional days before them and optional seconds and fraction after them. A part
 * out of range or any leftover text gives no value.
 */
#include "collections/cars/catalogue/TimeSpanReader.h"

#include <chrono>
#include <cstdint>

namespace GameCollection {

namespace {

constexpr std::int64_t MaxDays = 10'675'198;  // with 23:59:59.9999999 still within 100 ns ticks in 64 bits

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at the front of text; false when there is none or the number exceeds max.
bool ReadNumber(std::string_view& text, std::int64_t max, std::int64_t& value, std::size_t maxDigits = 8) {
    std::size_t length = 0;
    value = 0;
    while (length < text.size() && IsDigit(text[length])) {
        // Checked before another digit is added, so value stays within eight digits and cannot
        // overflow.
        if (length == maxDigits) {
            return false;
        }
        value = value * 10 + (text[length] - '0');
        ++length;
    }
    if (length == 0 || value > max) {
        return false;
    }
    // The text is shortened only on success; after a failure it is unchanged.
    text.remove_prefix(length);
    return true;
}

bool Skip(std::string_view& text, char c) {
    if (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<platform::TimeSpan> TimeSpanReader::Read(std::string_view text) {
    using namespace std::chrono;
    text = Trim(text);
    std::int64_t first = 0;
    // This number may turn out to be days or hours, so it gets the wider limit; the separator
    // after it decides.
    if (!ReadNumber(text, MaxDays, first)) {
        return std::nullopt;
    }
    if (text.empty()) {
        return duration_cast<platform::TimeSpan>(days(first));
    }
    std::int64_t dayCount = 0;
    std::int64_t hourCount = first;
    // In "1.12:00:00" the dot makes 1 the days and 12 the hours. Without a dot the first number is
    // the hours and must not exceed 23.
    if (Skip(text, '.')) {
        dayCount = first;
        if (!ReadNumber(text, 23, hourCount, 2)) {
            return std::nullopt;
        }
    } else if (first > 23) {
        return std::nullopt;
    }
    std::int64_t minuteCount = 0;
    // Minutes are required once there are hours, so "1.12" is refused.
    if (!Skip(text, ':') || !ReadNumber(text, 59, minuteCount, 2)) {
        return std::nullopt;
    }
    std::int64_t secondCount = 0;
    std::int64_t ticks = 0;
    if (Skip(text, ':')) {
        if (!ReadNumber(text, 59, secondCount, 2)) {
            return std::nullopt;
        }
        if (Skip(text, '.')) {
            std::size_t digits = 0;
            while (!text.empty() && IsDigit(text.front())) {
                if (digits == 7) {
                    return std::nullopt;
                }
                ticks = ticks * 10 + (text.front() - '0');
                text.remove_prefix(1);
                ++digits;
            }
            if (digits == 0) {
                return std::nullopt;
            }
            // Pads the fraction to seven digits, one digit per power of ten down to 100 ns: "5"
            // becomes 5000000 ticks, half a second.
            for (; digits < 7; ++digits) {
                ticks *= 10;
            }
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return duration_cast<platform::TimeSpan>(days(dayCount) + hours(hourCount) + minutes(minuteCount) +
                                             seconds(secondCount)) +
           platform::TimeSpan(ticks);
}

}  // namespace GameCollection

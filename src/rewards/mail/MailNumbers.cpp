/*
 * Turns the amounts in letters from text into numbers, with an empty result or 0 for text that
 * does not read. Counts go through the reading of doubles, so they accept the same styles, while
 * item amounts are read straight as 32-bit integers.
 */
#include "rewards/mail/MailNumbers.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "values/InvariantNumber.h"

namespace SupportSystem {

std::optional<double> MailNumbers::ReadNumber(std::string_view text) {
    std::string_view trimmed = ProjectUtils::InvariantNumber::Trim(text);
    std::string digits;
    digits.reserve(trimmed.size());
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        // "1,000.5" becomes "1000.5". Groups need not have three digits, so "1,2" reads as 12, but
        // "1.0,5" and "1,,2" are refused.
        if (c == ',') {
            // Only between digits, and never after the decimal point.
            const bool between = i > 0 && i + 1 < trimmed.size() &&
                                 std::isdigit(static_cast<unsigned char>(trimmed[i - 1])) &&
                                 std::isdigit(static_cast<unsigned char>(trimmed[i + 1]));
            if (!between || digits.find_first_of(".eE") != std::string::npos) {
                return std::nullopt;
            }
            continue;
        }
        digits += c;
    }
    double value = 0;
    if (!ProjectUtils::InvariantNumber::TryParseDouble(digits, value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> MailNumbers::ReadCount(std::string_view text) {
    const std::optional<double> value = ReadNumber(text);
    // The range is checked before the cast, as casting a double that does not fit is undefined.
    // "2.0" gives 2; "1.5", "-1" and "4294967296" give nothing.
    if (!value || *value < 0 || *value != std::floor(*value) ||
        *value > static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

std::uint32_t MailNumbers::AddCounts(std::uint32_t total, const std::vector<std::string>& values) {
    for (const std::string& text : values) {
        if (std::optional<std::uint32_t> count = ReadCount(text)) {
            // A letter must not turn a large gift into a small one.
            const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - total;
            // With a total of 4294967290 and a count of 10 there is room for 5, so the total stops
            // at 4294967295.
            total += *count < room ? *count : room;
        }
    }
    return total;
}

std::int32_t MailNumbers::ReadItemAmount(std::string_view text) {
    std::int32_t value = 0;
    return ProjectUtils::InvariantNumber::TryParseInt32(text, value) ? value : 0;
}

}  // namespace SupportSystem

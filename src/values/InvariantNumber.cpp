/*
 * Reads integers and doubles from text without consulting the locale. The integer parsers share
 * ParseSignedMagnitude, which gathers up to 64 bits, and then apply their own range.
 * TryParseDouble first checks the shape with IsFloatText and leaves the conversion to
 * std::from_chars. The output is cleared first and set again only on success, which is how a
 * failure gives 0.
 */
#include "values/InvariantNumber.h"

#include <charconv>
#include <limits>

namespace ProjectUtils {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Parses an optional sign and decimal digits into a magnitude; false on anything else or overflow
// past 64 bits.
bool ParseSignedMagnitude(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    text = InvariantNumber::Trim(text);
    negative = false;
    magnitude = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since unsigned overflow would wrap silently. With
        // 1844674407370955161 gathered, a next digit of 5 gives exactly the 64-bit maximum and
        // passes, while 6 lowers the bound to ...160 and fails.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

}  // namespace

bool InvariantNumber::IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view InvariantNumber::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool InvariantNumber::TryParseUInt32(std::string_view text, std::uint32_t& value) {
    value = 0;
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseSignedMagnitude(text, negative, magnitude)) {
        return false;
    }
    if (magnitude > std::numeric_limits<std::uint32_t>::max() || (negative && magnitude != 0)) {
        return false;
    }
    value = static_cast<std::uint32_t>(magnitude);
    return true;
}

bool InvariantNumber::TryParseInt32(std::string_view text, std::int32_t& value) {
    value = 0;
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseSignedMagnitude(text, negative, magnitude)) {
        return false;
    }
    // The negative side reaches one further: 2147483648 is accepted after a minus but not without
    // one.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) {
        return false;
    }
    // Negated in 64 bits because 2147483648 has no positive 32-bit form.
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
    return true;
}

// Digits on both sides of the point share one count, so ".5" and "5." pass but "." does not. White
// space is not skipped here; callers trim first.
bool InvariantNumber::IsFloatText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    // Anything left over spoils the match: 1.2.3 stops at its second point.
    return i == text.size();
}

bool InvariantNumber::TryParseDouble(std::string_view text, double& value) {
    value = 0;
    text = Trim(text);
    // Keeps out "inf" and "nan", which from_chars would accept, and empty text, so front() below
    // has a character to read.
    if (!IsFloatText(text)) {
        return false;
    }
    // from_chars takes no leading plus
    if (text.front() == '+') {
        // The shape check allowed a single sign, so no minus can follow the plus removed here.
        text.remove_prefix(1);
    }
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // An out-of-range value such as 1e400 has a valid shape and is turned down here.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace ProjectUtils

/*
 * Turns names and typed values into the forms that the analytics clients accept. Names go through
 * an alias table and then dot replacement; values are sorted by type into double, text or 64-bit
 * integer. The text conversion is shared with the game-analytics reporter, so a change to it shows
 * in both services.
 */
#include "analytics/services/FirebaseUtils.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace Statistics {

namespace {

// Matched against the whole name, case included, so "user_id2" is not an alias.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> Aliases{{
    {"user_id", "UserId"},
    {"ad_reward", "AdReward"},
}};

// Gives the shortest text that reads back as the same double, whatever the locale: 10.5 gives
// "10.5". Such text fits well within 64 characters.
std::string DoubleText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string FirebaseUtils::Convert(std::string_view name) {
    for (const auto& [origin, alias] : Aliases) {
        if (origin == name) {
            return std::string(alias);
        }
    }
    std::string converted(name);
    for (char& c : converted) {
        if (c == '.') {
            c = '_';
        }
    }
    return converted;
}

std::pair<std::string, platform::IMobileAnalytics::Value> FirebaseUtils::Convert(std::string_view key,
                                                                                 const UserPropValue& value) {
    platform::IMobileAnalytics::Value converted;
    // The order matters only in that the last branch must be left with booleans and integers; a
    // decimal goes out as text, so 4.99 stays exactly "4.99".
    if (std::holds_alternative<double>(value)) {
        converted = ConvertToDouble(value);
    } else if (std::holds_alternative<std::string>(value) || std::holds_alternative<Decimal>(value)) {
        converted = ConvertToString(value);
    } else {
        converted = ConvertToLong(value);
    }
    return {Convert(key), std::move(converted)};
}

std::string FirebaseUtils::ConvertToString(const UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return v.ToString();
            } else if constexpr (std::is_same_v<T, bool>) {
                // Capitalized, and seen only where values are sent as text; as an event parameter
                // a boolean becomes 1 or 0.
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, double>) {
                return DoubleText(v);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

double FirebaseUtils::ConvertToDouble(const UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // from_chars leaves the value alone on failure, so text that is no number gives 0,
                // and "12abc" gives 12.
                double parsed = 0;
                std::from_chars(v.data(), v.data() + v.size(), parsed);
                return parsed;
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return v.ToDouble();
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

std::int64_t FirebaseUtils::ConvertToLong(const UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> std::int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Reading stops at the first character that is not a digit, so "12.7" gives 12;
                // text that does not fit in 64 bits gives 0.
                std::int64_t parsed = 0;
                std::from_chars(v.data(), v.data() + v.size(), parsed);
                return parsed;
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // Drops the fraction toward zero: 4.99 gives 4.
                return v.Units() / Decimal::UnitsPerOne;
            } else {
                return static_cast<std::int64_t>(v);
            }
        },
        value);
}

}  // namespace Statistics

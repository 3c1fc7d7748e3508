#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace ProjectUtils {

// The JSON of a server reply. Replies come from outside: a value nested deeper than any reply of
// ours is refused while it is read, before it costs memory or, later, the stack.
class ReplyJson {
public:
    static constexpr int MaxNesting = 64;

    // Throws nlohmann::json::parse_error when the text is not JSON, and std::invalid_argument
    // when arrays and objects nest deeper than maxNesting.
    static nlohmann::json Parse(std::string_view text, int maxNesting = MaxNesting);

    // A number of outside data as a T: none for a float, a text or any other kind, and for an
    // integer beyond T. The library's own conversion casts floats and wide numbers unchecked, so
    // 4294967296 would read as an int 0 and 1e30 is undefined behaviour.
    template <class T, class Json>
    static std::optional<T> ToInteger(const Json& value) {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        if (value.is_number_unsigned()) {
            const auto number = value.template get<std::uint64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        } else if (value.is_number_integer()) {
            const auto number = value.template get<std::int64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        }
        return std::nullopt;
    }

    // The member `name` of an object as a T: `fallback` when it is missing or null; throws
    // std::invalid_argument naming the member when it is no integer T can hold.
    template <class T, class Json>
    static T IntegerMember(const Json& object, const char* name, T fallback = T{}) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) {
            return fallback;
        }
        if (const std::optional<T> number = ToInteger<T>(*found)) {
            return *number;
        }
        throw std::invalid_argument("\"" + std::string(name) + "\" is not an integer in range");
    }
};

}  // namespace ProjectUtils

#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "values/NumberRange.h"

// How save records become JSON and back. The save object keeps its members in the order they were
// written in, and converts through JsonSerializer below: a number that does not fit its field fails
// the conversion instead of wrapping, and a map whose key is not a text is an object keyed by the
// key's text. Records are declared with SAVE_RECORD (SaveRecord.h), which serves every JSON type. A
// type whose conversion only serves nlohmann::json (the library's own
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT) is converted through it, by the library's
// unchecked rules; its members then come out in name order.

namespace SaveSystem::detail {

// A value as the given JSON type, through nlohmann::json when its to_json only serves that.
template <typename BasicJsonType, typename T>
BasicJsonType ToBasicJson(const T& value) {
    if constexpr (nlohmann::detail::is_basic_json<T>::value ||
                  nlohmann::detail::has_to_json<BasicJsonType, T>::value) {
        return BasicJsonType(value);
    } else {
        static_assert(nlohmann::detail::has_to_json<nlohmann::json, T>::value,
                      "the record needs to_json (SAVE_RECORD)");
        return BasicJsonType(nlohmann::json(value));
    }
}

template <typename T, typename BasicJsonType>
T FromBasicJson(const BasicJsonType& json) {
    if constexpr (nlohmann::detail::is_basic_json<T>::value) {
        return T(json);
    } else if constexpr (nlohmann::detail::has_from_json<BasicJsonType, T>::value) {
        return json.template get<T>();
    } else {
        static_assert(nlohmann::detail::has_from_json<nlohmann::json, T>::value,
                      "the record needs from_json (SAVE_RECORD)");
        return nlohmann::json(json).template get<T>();
    }
}

}  // namespace SaveSystem::detail

namespace nlohmann {

// An absent optional is null and a null reads as absent, so a record can tell a missing value
// from a stored default. The library of Debian 12 (3.11.2) has no serializer for std::optional.
template <typename T>
struct adl_serializer<std::optional<T>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& json, const std::optional<T>& value) {
        if (value) {
            json = SaveSystem::detail::ToBasicJson<BasicJsonType>(*value);
        } else {
            json = nullptr;
        }
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value = SaveSystem::detail::FromBasicJson<T>(json);
        }
    }
};

}  // namespace nlohmann

namespace SaveSystem {

// The library's conversion, except where a rule of the save format differs.
template <typename T, typename = void>
struct JsonSerializer : nlohmann::adl_serializer<T> {};

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, double, std::allocator, JsonSerializer>;

namespace detail {

template <typename T>
inline constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// A map key with a text form of its own: a whole number or an enumeration (as its number).
template <typename K>
inline constexpr bool IsNumberKey = (std::is_integral_v<K> && !std::is_same_v<K, bool>) || std::is_enum_v<K>;

template <typename T>
struct IsMapWithNumberKey : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMapWithNumberKey<std::map<K, V, C, A>> : std::bool_constant<IsNumberKey<K>> {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMapWithNumberKey<std::unordered_map<K, V, H, E, A>> : std::bool_constant<IsNumberKey<K>> {};

template <typename K>
std::string KeyText(K key) {
    if constexpr (std::is_enum_v<K>) {
        return KeyText(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_signed_v<K>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return std::to_string(static_cast<std::uint64_t>(key));
    }
}

// The enumeration's value of the number; throws when it is none of its values, which a cast would
// let through as a value no code handles.
template <typename T>
T EnumFromNumber(std::underlying_type_t<T> number) {
    static_assert(
        requires { EnumValues(T{}); }, "a stored enumeration lists its EnumValues (SaveJson.h)");
    for (const T value : EnumValues(T{})) {
        if (static_cast<std::underlying_type_t<T>>(value) == number) {
            return value;
        }
    }
    throw std::out_of_range("a number is none of its enumeration's values");
}

template <typename K>
K KeyFromText(std::string_view text) {
    if constexpr (std::is_enum_v<K>) {
        return EnumFromNumber<K>(KeyFromText<std::underlying_type_t<K>>(text));
    } else {
        std::conditional_t<std::is_signed_v<K>, std::int64_t, std::uint64_t> wide = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
        std::optional<K> key;
        if (error == std::errc() && end == text.data() + text.size()) {
            key = ProjectUtils::ConvertInRange<K>(wide);
        }
        if (!key) {
            throw std::invalid_argument("a map key is not a whole number of its type");
        }
        return *key;
    }
}

}  // namespace detail

// Numbers only in their field's range: the library would wrap 3000000000 into a 32-bit field or -1
// into an unsigned one, and casting 1e300 to an integer is undefined.
template <typename T>
struct JsonSerializer<T, std::enable_if_t<detail::IsNumber<T>>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& json, T value) {
        nlohmann::adl_serializer<T>::to_json(json, value);
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& json, T& value) {
        std::optional<T> number;
        if (const auto* u = json.template get_ptr<const typename BasicJsonType::number_unsigned_t*>()) {
            number = ProjectUtils::ConvertInRange<T>(*u);
        } else if (const auto* i = json.template get_ptr<const typename BasicJsonType::number_integer_t*>()) {
            number = ProjectUtils::ConvertInRange<T>(*i);
        } else if (const auto* f = json.template get_ptr<const typename BasicJsonType::number_float_t*>()) {
            number = ProjectUtils::ConvertInRange<T>(*f);
        } else {
            // Not a number: the library's own rule (a bool converts, anything else throws).
            nlohmann::adl_serializer<T>::from_json(json, value);
            return;
        }
        if (!number) {
            throw std::out_of_range("a number does not fit its field");
        }
        value = *number;
    }
};

// An enumeration is its number, and only the number of one of its values reads. A stored one lists
// its values beside it, found by argument lookup:
//
//     constexpr std::array<GameStatus, 4> EnumValues(GameStatus) {
//         return {GameStatus::None, GameStatus::Active, GameStatus::Finished, GameStatus::Won};
//     }
template <typename T>
struct JsonSerializer<T, std::enable_if_t<std::is_enum_v<T>>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& json, T value) {
        json = static_cast<std::underlying_type_t<T>>(value);
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& json, T& value) {
        value = detail::EnumFromNumber<T>(json.template get<std::underlying_type_t<T>>());
    }
};

// A map keyed by numbers is an object keyed by their text. Saves of old wrote it as an array of
// [key, value] pairs, which still reads.
template <typename T>
struct JsonSerializer<T, std::enable_if_t<detail::IsMapWithNumberKey<T>::value>> {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;

    template <typename BasicJsonType>
    static void to_json(BasicJsonType& json, const T& map) {
        json = BasicJsonType::object();
        for (const auto& [key, value] : map) {
            json[detail::KeyText(key)] = value;
        }
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& json, T& map) {
        T result;
        if (json.is_object()) {
            for (auto it = json.begin(); it != json.end(); ++it) {
                result.emplace(detail::KeyFromText<Key>(it.key()), it.value().template get<Value>());
            }
        } else if (json.is_array()) {
            for (const auto& pair : json) {
                if (!pair.is_array() || pair.size() != 2) {
                    throw std::invalid_argument("a map entry is not a [key, value] pair");
                }
                result.emplace(pair[0].template get<Key>(), pair[1].template get<Value>());
            }
        } else {
            throw std::invalid_argument("a map is neither an object nor a list of pairs");
        }
        map = std::move(result);
    }
};

// Far deeper than any record nests. The library's parser and conversions recurse, so a damaged or
// crafted file must not take them past the stack.
inline constexpr int MaxNestingDepth = 128;

// The value of a JSON text, or a discarded value when the text is not one JSON value or nests
// deeper than MaxNestingDepth.
Json ParseText(std::string_view text);

// The JSON of a record, converted by the library's rules.
template <typename T>
Json ToJson(const T& value) {
    return detail::ToBasicJson<Json>(value);
}

// The record held by a JSON value; throws what the library throws when a member does not fit.
template <typename T>
T FromJson(const Json& json) {
    return detail::FromBasicJson<T>(json);
}

}  // namespace SaveSystem

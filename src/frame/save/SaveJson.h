#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

// How save records become JSON and back. The save object is an ordered_json, so that its members
// keep the order they were written in. Records are declared with SAVE_RECORD (SaveRecord.h), which
// serves every JSON type. A type whose conversion only serves nlohmann::json (the library's own
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT) is converted through it; its members then come
// out in name order.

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

using Json = nlohmann::ordered_json;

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

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "frame/session/OrderedMap.h"

namespace Common::BrimbleAnalytics {

// An untyped property value; monostate is a missing value. Values read back from the local files
// are 64-bit integers, 64-bit floats, texts or bools.
using BrimbleValue =
    std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string>;

// Keys stay in the order they were added.
using BrimbleProperties = Statistics::OrderedMap<BrimbleValue>;

// The longest text sent, in characters.
inline constexpr std::size_t MaxSentTextLength = 1024;

// The text a value is sent as: "null" for none, the invariant form of a number, "True" / "False",
// a text cut to its first 1024 characters (whole UTF-8 sequences).
std::string ValueToText(const BrimbleValue& value);

// A text's first count characters, never splitting a UTF-8 sequence.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// Stable within a run; the collector only receives the number.
std::int32_t HashText(std::string_view text);
std::int32_t HashValue(const BrimbleValue& value);

// h1 x 31 + h2, wrapping as signed 32-bit.
struct HashHelper {
    static std::int32_t Combine(std::int32_t hashcode1, std::int32_t hashcode2);
};

}  // namespace Common::BrimbleAnalytics

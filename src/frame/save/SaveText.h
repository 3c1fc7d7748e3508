#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "frame/save/SaveJson.h"
#include "values/BigNumber.h"

// A record's compact JSON text written straight into the save file's bytes, the same bytes as
// ToJson(record).dump() gives: no tree of the record to build and free. Records (SAVE_RECORD),
// texts, whole numbers, floating point, enumerations, BigNumbers, flags, optionals, lists and maps
// keyed by texts or numbers are written here; any other value goes through its JSON.

namespace SaveSystem {

// The bytes of a save file while they are written. Appending skips std::string's checks per call,
// and the memory stays for the next save, which then writes into pages already there.
class SaveBytes {
public:
    void Clear() { m_Size = 0; }
    std::size_t Size() const { return m_Size; }
    std::string_view View() const { return {m_Bytes.data(), m_Size}; }

    SaveBytes& operator+=(char c) {
        if (m_Size == m_Bytes.size()) {
            Grow(1);
        }
        m_Bytes[m_Size++] = c;
        return *this;
    }
    SaveBytes& operator+=(std::string_view text) {
        Append(text.data(), text.size());
        return *this;
    }
    void Append(const char* data, std::size_t count) {
        if (m_Bytes.size() - m_Size < count) {
            Grow(count);
        }
        std::memcpy(m_Bytes.data() + m_Size, data, count);
        m_Size += count;
    }

private:
    // Out of line, so that the appends stay small enough to inline.
    [[gnu::noinline]] void Grow(std::size_t count) {
        m_Bytes.resize(std::max(m_Bytes.size() * 2, m_Size + count + 4096));
    }

    std::string m_Bytes;  // its size is the room; m_Size bytes of it are written
    std::size_t m_Size = 0;
};

namespace detail {

// The library's compact text, a text that is not valid UTF-8 repaired as a save does.
inline void AppendDump(SaveBytes& out, const Json& json) {
    out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Printable ASCII without quote or backslash needs no escape.
inline bool IsPlainText(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

inline void AppendText(SaveBytes& out, std::string_view text) {
    if (IsPlainText(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {
        AppendDump(out, Json(text));
    }
}

template <typename T>
void AppendWholeNumber(SaveBytes& out, T value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.Append(digits, static_cast<std::size_t>(result.ptr - digits));
}

// The library's own printing of a JSON number with a fraction: the shortest text that reads back
// the same, and null for what JSON cannot hold.
inline void AppendFloat(SaveBytes& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.Append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

template <typename T, typename = void>
struct HasSaveText : std::false_type {};
template <typename T>
struct HasSaveText<T,
                   std::void_t<decltype(WriteSaveText(std::declval<SaveBytes&>(), std::declval<const T&>()))>>
    : std::true_type {};

template <typename T>
struct IsList : std::false_type {};
template <typename V, typename A>
struct IsList<std::vector<V, A>>
    : std::bool_constant<!std::is_same_v<V, bool> && !std::is_same_v<V, char> &&
                         !std::is_same_v<V, unsigned char> && !std::is_same_v<V, signed char>> {};

template <typename T>
struct IsTextKeyMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsTextKeyMap<std::map<std::string, V, C, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

}  // namespace detail

template <typename T>
void WriteText(SaveBytes& out, const T& value);

namespace detail {

template <typename M>
void WriteMembers(SaveBytes& out, const M& map) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : map) {
        if (!first) {
            out += ',';
        }
        first = false;
        if constexpr (IsNumberKey<typename M::key_type>) {
            AppendText(out, KeyText(key));
        } else {
            AppendText(out, key);
        }
        out += ':';
        WriteText(out, member);
    }
    out += '}';
}

// One member of a record: its name, quoted and followed by the colon already (a member's name is
// an identifier, which needs no escape), then its value, after a comma unless it is the first.
template <typename T>
void WriteMember(SaveBytes& out, bool& first, std::string_view quotedName, const T& value) {
    if (!first) {
        out += ',';
    }
    first = false;
    out += quotedName;
    WriteText(out, value);
}

}  // namespace detail

template <typename T>
void WriteText(SaveBytes& out, const T& value) {
    if constexpr (detail::HasSaveText<T>::value) {
        WriteSaveText(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        detail::AppendWholeNumber(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // The JSON holds every floating point type as a double.
        detail::AppendFloat(out, static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        WriteText(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, ProjectUtils::BigNumber>) {
        out += "{\"";
        out += ProjectUtils::BigNumber::SaveMember;
        out += "\":";
        detail::AppendFloat(out, value.ToDouble());
        out += '}';
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        detail::AppendText(out, value);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) {
            WriteText(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (detail::IsList<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            WriteText(out, element);
        }
        out += ']';
    } else if constexpr (detail::IsTextKeyMap<T>::value || detail::IsMapWithNumberKey<T>::value) {
        detail::WriteMembers(out, value);
    } else {
        detail::AppendDump(out, ToJson(value));
    }
}

}  // namespace SaveSystem

#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "frame/save/SaveText.h"

// The one form of a save record: a plain struct, and beside it, in its namespace,
//
//     SAVE_RECORD(BalanceState, Value)
//
// which converts it to and from nlohmann::json and nlohmann::ordered_json alike. The members are
// written in the order given, which is their order in the save file. On reading, a missing member
// keeps the value of a newly made record, and a member that does not convert fails the whole
// record (the handler then gets none). A member with a rule of its own says so through
// MemberReader.

namespace SaveSystem {

// How SAVE_RECORD reads the member Member: the stored value, or fallback when it is missing.
template <auto Member>
struct MemberReader {
    template <class BasicJsonType, class T>
    static void Read(const BasicJsonType& json, const char* name, T& value, const T& fallback) {
        value = json.value(name, fallback);
    }
};

// A member's rule of its own: the stored value only when it passes Check, otherwise fallback, and
// the rest of the record loads all the same. Used as
// `template <> struct SaveSystem::MemberReader<&State::Name> : SaveSystem::ReadWhen<IsText> {};`.
template <class Check>
struct ReadWhen {
    template <class BasicJsonType, class T>
    static void Read(const BasicJsonType& json, const char* name, T& value, const T& fallback) {
        const auto it = json.find(name);
        value = it != json.end() && Check{}(*it) ? it->template get<T>() : fallback;
    }
};

// A member the record cannot do without: missing, it fails the record like a member that does not
// convert, so that a save without it counts as damaged. Used as
// `template <> struct SaveSystem::MemberReader<&State::Name> : SaveSystem::Required {};`.
struct Required {
    template <class BasicJsonType, class T>
    static void Read(const BasicJsonType& json, const char* name, T& value, const T& /*fallback*/) {
        const auto it = json.find(name);
        if (it == json.end()) {
            throw std::out_of_range(std::string("the record lacks its member ") + name);
        }
        value = it->template get<T>();
    }
};

struct IsText {
    bool operator()(const auto& json) const { return json.is_string(); }
};

struct IsObject {
    bool operator()(const auto& json) const { return json.is_object(); }
};

// What SAVE_RECORD calls for each member; Member's reader is looked up only when a record is read,
// so a rule of its own may be declared after the record's SAVE_RECORD.
template <auto Member, class BasicJsonType, class T>
void ReadMember(const BasicJsonType& json, const char* name, T& value, const T& fallback) {
    MemberReader<Member>::Read(json, name, value, fallback);
}

// A whole number in the range of the unsigned T: no fraction, no wrapped negative, nothing cut off.
template <class T>
struct IsWholeNumberOf {
    static_assert(std::is_unsigned_v<T> && sizeof(T) < sizeof(std::uint64_t));

    bool operator()(const auto& json) const {
        constexpr auto Max = std::numeric_limits<T>::max();
        if (json.is_number_unsigned()) {
            return json.template get<std::uint64_t>() <= Max;
        }
        return json.is_number_integer() && json.template get<std::int64_t>() >= 0 &&
               json.template get<std::int64_t>() <= std::int64_t{Max};
    }
};

}  // namespace SaveSystem

#define SAVE_RECORD_WRITE(member) json[#member] = record.member;
#define SAVE_RECORD_TEXT(member) \
    ::SaveSystem::detail::WriteMember(out, first, "\"" #member "\":", record.member);
#define SAVE_RECORD_READ(member)                                                                           \
    ::SaveSystem::ReadMember<&std::remove_cvref_t<decltype(record)>::member>(json, #member, record.member, \
                                                                             defaults.member);

#define SAVE_RECORD(Type, ...)                                                    \
    template <class BasicJsonType>                                                \
    void to_json(BasicJsonType& json, const Type& record) {                       \
        json = BasicJsonType::object();                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_RECORD_WRITE, __VA_ARGS__)) \
    }                                                                             \
    template <class BasicJsonType>                                                \
    void from_json(const BasicJsonType& json, Type& record) {                     \
        const Type defaults = Type();                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_RECORD_READ, __VA_ARGS__))  \
    }                                                                             \
    template <class Out>                                                          \
    void WriteSaveText(Out& out, const Type& record) {                            \
        bool first = true;                                                        \
        out += '{';                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_RECORD_TEXT, __VA_ARGS__))  \
        out += '}';                                                               \
    }

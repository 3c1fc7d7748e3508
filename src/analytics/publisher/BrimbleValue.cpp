/*
 * Turns property values into the text that is sent and into the numbers that make up event and
 * message hashes. Both go through a visitor with one overload per variant type, so a new type in
 * BrimbleValue needs an overload in each.
 */
#include "analytics/publisher/BrimbleValue.h"

#include <bit>

#include <fmt/format.h>

namespace Common::BrimbleAnalytics {

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Tested at the start of the next character, so the last one kept is whole: "éab" with
            // count 2 stops at byte 3 and gives "éa".
            if (characters == count) {
                return text.substr(0, i);
            }
            ++characters;
        }
    }
    return text;
}

std::string ValueToText(const BrimbleValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        // Kept apart from double: 0.1f prints as 0.1, but widened first it would print as
        // 0.10000000149011612.
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const {
            return std::string(FirstCharacters(v, MaxSentTextLength));
        }
    };
    return std::visit(Visitor{}, value);
}

std::int32_t HashText(std::string_view text) {
    // FNV-1a
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        // Through unsigned char, so bytes above 127 hash alike whether char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

std::int32_t HashValue(const BrimbleValue& value) {
    struct Visitor {
        std::uint32_t operator()(std::monostate) const { return 0; }
        std::uint32_t operator()(std::int32_t v) const { return static_cast<std::uint32_t>(v); }
        // The high half is folded into the low one. 5 gives 5, as for a 32-bit integer, but -1
        // gives 0 where the 32-bit overload gives -1. Stored integers come back as 64-bit, so a
        // hash computed after loading can differ from the first one.
        std::uint32_t operator()(std::int64_t v) const {
            const auto bits = static_cast<std::uint64_t>(v);
            return static_cast<std::uint32_t>(bits ^ bits >> 32);
        }
        // The bit pattern is hashed, so 1.0f and 1.0 give different numbers.
        std::uint32_t operator()(float v) const { return std::bit_cast<std::uint32_t>(v); }
        std::uint32_t operator()(double v) const {
            const auto bits = std::bit_cast<std::uint64_t>(v);
            return static_cast<std::uint32_t>(bits ^ bits >> 32);
        }
        std::uint32_t operator()(bool v) const { return v ? 1u : 0u; }
        std::uint32_t operator()(const std::string& v) const {
            return static_cast<std::uint32_t>(HashText(v));
        }
    };
    return static_cast<std::int32_t>(std::visit(Visitor{}, value));
}

// Computed unsigned, since signed overflow is undefined: 2147483647 with 0 gives 2147483617.
std::int32_t HashHelper::Combine(std::int32_t hashcode1, std::int32_t hashcode2) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hashcode1) * 31u +
                                     static_cast<std::uint32_t>(hashcode2));
}

}  // namespace Common::BrimbleAnalytics

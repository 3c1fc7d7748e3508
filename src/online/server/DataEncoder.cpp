/*
 * Turns a JSON object into Base64 text and back. Encoding dumps the object and packs its bytes
 * three at a time into four characters. Decoding unpacks the text, then parses it, and either
 * stage can refuse its input with nullopt instead of a partial result. The decoding table is
 * computed at compile time from the alphabet the encoder indexes, so the two directions agree.
 */
#include "online/server/DataEncoder.h"

#include <array>
#include <cstdint>
#include <exception>

#include "values/Assert.h"

namespace SupportSystem {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> DecodingTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& value : table) {
        // -1 marks a character outside the alphabet. '=' has it too, so FromBase64 must handle
        // padding before the lookup.
        value = -1;
    }
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> Decoding = DecodingTable();

}  // namespace

std::string DataEncoder::ToBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes above 127 from being sign-extended over the higher bits. "Man"
        // gives 0x4D616E, split into 19, 22, 5 and 46, which is "TWFu".
        const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                                (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += Alphabet[(n >> 6) & 63];
        text += Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second only partly: "M" gives 19 and 16, so "TQ==".
    if (rest == 1) {
        const std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const std::uint32_t n =
            (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += Alphabet[(n >> 6) & 63];
        text += '=';
    }
    return text;
}

std::optional<std::string> DataEncoder::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=') {
                // Padding only at the end of the last group, at most two.
                if (!last || j < 2) {
                    return std::nullopt;
                }
                ++padding;
                // The shift still counts the missing character, so the real bytes end up in their
                // usual positions.
                n <<= 6;
                continue;
            }
            // Nothing but '=' may follow a '=' in the group: "TQ=x" is refused.
            if (padding > 0) {
                return std::nullopt;
            }
            const std::int8_t value = Decoding[static_cast<unsigned char>(c)];
            if (value < 0) {
                return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>((n >> 16) & 0xFF);
        if (padding < 2) {
            bytes += static_cast<char>((n >> 8) & 0xFF);
        }
        if (padding < 1) {
            bytes += static_cast<char>(n & 0xFF);
        }
    }
    return bytes;
}

std::string DataEncoder::Encode(const SaveSystem::Json& root) const {
    DebugUtils::Assert::IsTrue(root.is_object());
    return ToBase64(root.dump());
}

std::optional<SaveSystem::Json> DataEncoder::Decode(const std::optional<std::string>& data) const {
    if (!data || data->empty()) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = FromBase64(*data);
    if (!bytes) {
        return std::nullopt;
    }
    using Event = SaveSystem::Json::parse_event_t;
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, Event event, SaveSystem::Json&) {
        // The outermost container has depth 0, so 64 nested levels pass and the 65th sets the
        // flag.
        if ((event == Event::object_start || event == Event::array_start) && depth >= MaxNesting) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    // The parser checks the UTF-8 of every text it reads; anything else outside texts is no JSON.
    SaveSystem::Json root = SaveSystem::Json::parse(*bytes, limit, false);
    if (tooDeep || root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    return root;
}

}  // namespace SupportSystem

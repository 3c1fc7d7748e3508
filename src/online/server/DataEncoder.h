#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/save/SaveJson.h"

namespace SupportSystem {

// The save as the game server stores it: compact JSON in member order, its UTF-8 bytes in
// standard Base64 with padding, and back.
class DataEncoder {
public:
    // Deeper saves are refused on the way back: the text comes from the server.
    static constexpr int MaxNesting = 64;

    std::string Encode(const SaveSystem::Json& root) const;
    // None for an absent or empty text, bad Base64, bad UTF-8 or anything but a JSON object.
    std::optional<SaveSystem::Json> Decode(const std::optional<std::string>& data) const;

    static std::string ToBase64(std::string_view bytes);
    // None when the text is not padded standard Base64.
    static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace SupportSystem

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, with padding) of any bytes.
std::string Base64Encode(std::string_view bytes);
// None for a text that is not padded standard Base64 (wrong length, foreign characters, bits set
// after the last byte).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform

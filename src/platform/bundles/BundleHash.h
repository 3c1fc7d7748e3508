#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A bundle version: 128 bits, written as 32 hexadecimal digits. It is also the bundle file's
// digest (the first 16 bytes of its SHA-256), so a file can be checked against its version.
struct BundleHash {
    std::array<std::uint8_t, 16> Bytes{};

    // All zero: no version.
    bool IsValid() const;
    // Lower-case hex, 32 digits.
    std::string ToString() const;
    // Exactly 32 hex digits, either case; none for anything else.
    static std::optional<BundleHash> Parse(std::string_view text);
    // The version the bytes of a bundle file carry.
    static BundleHash Of(std::string_view bytes);

    friend bool operator==(const BundleHash&, const BundleHash&) = default;
    friend auto operator<=>(const BundleHash&, const BundleHash&) = default;
};

}  // namespace platform

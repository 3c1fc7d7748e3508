#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with 8-bit channels; alpha 255 is opaque.
struct Rgba {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); anything else gives none.
std::optional<Rgba> ParseHexColour(std::string_view text);

}  // namespace engine

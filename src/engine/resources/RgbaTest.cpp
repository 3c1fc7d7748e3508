/*
 * Pins down which texts the hex colour parser takes: both lengths, both letter cases, and refusal
 * of everything else.
 */
#include "engine/resources/Rgba.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RgbaTest, ParsesSixAndEightDigitColours) {
    EXPECT_EQ(ParseHexColour("#3A86FF"), (Rgba{0x3A, 0x86, 0xFF, 0xFF}));
    EXPECT_EQ(ParseHexColour("#3a86ff80"), (Rgba{0x3A, 0x86, 0xFF, 0x80}));
    EXPECT_EQ(ParseHexColour("#00000000"), (Rgba{0, 0, 0, 0}));
}

// Covers wrong lengths, a missing '#', a non-hex letter, and spaces, which are not trimmed.
TEST(RgbaTest, RefusesOtherForms) {
    for (const char* text :
         {"", "#", "3A86FF", "#3A86F", "#3A86FF8", "#3A86FF800", "#GG0000", "#12345 ", " #123456"}) {
        EXPECT_FALSE(ParseHexColour(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine

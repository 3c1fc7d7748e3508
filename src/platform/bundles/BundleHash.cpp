/*
 * Converts a version between its 16 bytes and 32 hex digits, and derives one from a file's digest.
 * Parse takes either case but ToString writes lower case, so a version has a single spelling in
 * the cache's file names.
 */
#include "platform/bundles/BundleHash.h"

#include <algorithm>

#include "platform/bundles/Sha256.h"

namespace platform {

namespace {

// Gives 0 to 15, or -1 for any other character, which Parse turns into a refusal.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

bool BundleHash::IsValid() const {
    return std::any_of(Bytes.begin(), Bytes.end(), [](std::uint8_t b) { return b != 0; });
}

std::string BundleHash::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : Bytes) {
        text.push_back(Digits[b >> 4]);
        text.push_back(Digits[b & 0x0f]);
    }
    return text;
}

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
    if (text.size() != 32) {
        return std::nullopt;
    }
    BundleHash hash;
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = HexValue(text[i * 2]);
        const int low = HexValue(text[i * 2 + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first digit of a pair is the high half, as ToString writes it: "7F" becomes 7 * 16 +
        // 15 = 127.
        hash.Bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return hash;
}

BundleHash BundleHash::Of(std::string_view bytes) {
    const auto digest = Sha256(bytes);
    BundleHash hash;
    // Copies 16 of the digest's 32 bytes; the rest is dropped.
    std::copy_n(digest.begin(), hash.Bytes.size(), hash.Bytes.begin());
    return hash;
}

}  // namespace platform

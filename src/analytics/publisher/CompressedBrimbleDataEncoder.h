#pragma once

#include <vector>

#include "analytics/publisher/IBrimbleSaveDataEncoder.h"

namespace Common::BrimbleAnalytics {

// Base64 of the UTF-8 length (32-bit little-endian) followed by one gzip stream of the text. Only
// compression, no key. Its buffers only grow, so repeated calls do not allocate; one caller at a
// time (the main thread).
class CompressedBrimbleDataEncoder final : public IBrimbleSaveDataEncoder {
public:
    // Deflate cannot shrink data further than this, so a larger stated length is a lie.
    static constexpr std::size_t MaxInflateRatio = 1032;

    std::optional<std::string> Encode(std::string_view data) override;
    std::optional<std::string> Decode(std::string_view data) override;

private:
    std::vector<unsigned char> m_Bytes;
    std::vector<unsigned char> m_Block;
};

}  // namespace Common::BrimbleAnalytics

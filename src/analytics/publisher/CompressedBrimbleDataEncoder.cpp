/*
 * Turns text into Base64 of a four-byte length plus a gzip stream, and back again. Both directions
 * work in member buffers that keep their size between calls, so bytes past the current result can
 * be left over from an earlier call and each result is cut to its exact length. A failure gives
 * nullopt, and just the impossible length is logged here.
 */
#include "analytics/publisher/CompressedBrimbleDataEncoder.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "platform/Base64.h"

namespace Common::BrimbleAnalytics {
namespace {

// 15 is zlib's largest window (32 KB); adding 16 selects the gzip wrapper, so Encode and Decode
// have to share this value.
constexpr int GzipWindowBits = 15 + 16;

void Grow(std::vector<unsigned char>& buffer, std::size_t size) {
    if (buffer.size() < size) {
        buffer.resize(size);
    }
}

}  // namespace

std::optional<std::string> CompressedBrimbleDataEncoder::Encode(std::string_view data) {
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    // The worst-case size for this input, so one deflate call with Z_FINISH has room to end the
    // stream.
    const std::size_t bound = deflateBound(&stream, static_cast<uLong>(data.size()));
    Grow(m_Block, 4 + bound);
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 300 is 0x12C and is stored as 2C 01 00 00.
        m_Block[i] = static_cast<unsigned char>(n >> (8 * i) & 0xFF);
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = m_Block.data() + 4;
    stream.avail_out = static_cast<uInt>(bound);
    const int status = deflate(&stream, Z_FINISH);
    const std::size_t compressed = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return platform::Base64Encode(
        std::string_view(reinterpret_cast<const char*>(m_Block.data()), 4 + compressed));
}

std::optional<std::string> CompressedBrimbleDataEncoder::Decode(std::string_view data) {
    if (data.empty()) {
        return std::nullopt;
    }
    const auto block = platform::Base64Decode(data);
    if (!block || block->size() < 4) {
        return std::nullopt;
    }
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the cast through unsigned char, a byte from 0x80 up could sign-extend and set
        // the higher bits.
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>((*block)[i])) << (8 * i);
    }
    // Sets the ceiling for the stated length: 10 compressed bytes allow at most 10320.
    const std::size_t compressed = block->size() - 4;
    // A negative or impossible length would only make us allocate what no stream can fill.
    if (n > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) ||
        n > compressed * MaxInflateRatio) {
        engine::Log::Error("CompressedBrimbleDataEncoder >>> impossible length");
        return std::nullopt;
    }
    // The check above keeps n within INT32_MAX, so n + 1 cannot wrap to 0.
    Grow(m_Bytes, n + 1);
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block->data() + 4));
    stream.avail_in = static_cast<uInt>(compressed);
    stream.next_out = m_Bytes.data();
    // One byte more than stated shows a stream that is longer than its length says.
    stream.avail_out = n + 1;
    const int status = inflate(&stream, Z_FINISH);
    const std::size_t inflated = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || inflated != n) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(m_Bytes.data()), n);
}

}  // namespace Common::BrimbleAnalytics

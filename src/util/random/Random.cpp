#include "util/random/Random.h"

#include <algorithm>
#include <limits>

namespace ProjectUtils {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    // Draws from the uneven top of the 64-bit range are drawn again, so every value is as likely.
    constexpr std::uint64_t Top = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = Top - Top % span;
    std::uint64_t bits = m_Engine();
    while (bits >= limit) {
        bits = m_Engine();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    // 24 bits over the grid from 0 to 1 with both ends on it.
    constexpr std::uint64_t Steps = (std::uint64_t{1} << 24) - 1;
    const auto bits = m_Engine() >> 40;
    const float t = static_cast<float>(bits) / static_cast<float>(Steps);
    return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

}  // namespace ProjectUtils

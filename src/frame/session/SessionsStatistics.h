#pragma once

#include <cstdint>
#include <limits>

namespace ProjectUtils {

// How many sessions the player has begun: every application start and every resume that counts
// as a new session.
class SessionsStatistics {
public:
    std::int32_t SessionsCount() const { return m_SessionsCount; }
    // Stays at the largest count rather than wrapping round.
    void ReportNewSession() {
        if (m_SessionsCount < std::numeric_limits<std::int32_t>::max()) {
            ++m_SessionsCount;
        }
    }
    void Reset(std::int32_t count) { m_SessionsCount = count; }

private:
    std::int32_t m_SessionsCount = 0;
};

}  // namespace ProjectUtils

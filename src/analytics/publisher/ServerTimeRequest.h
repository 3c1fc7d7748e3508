#pragma once

#include <cmath>
#include <memory>
#include <optional>

#include "analytics/publisher/ITimeRequest.h"
#include "platform/Clocks.h"

namespace Common::BrimbleAnalytics {

// The collector's time at one moment, moved on by the real-time clock, so that setting the device
// clock does not move it. Without a server time it stands at the zero date.
class ServerTimeRequest final : public ITimeRequest {
public:
    ServerTimeRequest(std::optional<std::int64_t> serverTime, double timeSinceStartup,
                      std::shared_ptr<const platform::IRealClock> clock)
        : m_ServerTime(serverTime), m_TimeSinceStartup(timeSinceStartup), m_Clock(std::move(clock)) {}

    std::int64_t GetServerTime() const {
        if (!m_ServerTime) {
            return 0;
        }
        return *m_ServerTime + static_cast<std::int64_t>(std::floor(m_Clock->Now() - m_TimeSinceStartup));
    }
    std::int64_t GetTime() const override { return GetServerTime(); }
    bool IsServer() const override { return true; }

private:
    std::optional<std::int64_t> m_ServerTime;
    double m_TimeSinceStartup;
    std::shared_ptr<const platform::IRealClock> m_Clock;
};

}  // namespace Common::BrimbleAnalytics

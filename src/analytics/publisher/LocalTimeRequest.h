/*
 * Passes the clock's Unix seconds on as event time and reports that they do not come from a
 * server.
 */
#pragma once

#include <memory>

#include "analytics/publisher/ITimeRequest.h"
#include "platform/Clocks.h"

namespace Common::BrimbleAnalytics {

// The device clock, UTC.
class LocalTimeRequest final : public ITimeRequest {
public:
    // The clock must not be null: GetTime dereferences it without a check.
    explicit LocalTimeRequest(std::shared_ptr<const platform::ILocalClock> clock)
        : m_Clock(std::move(clock)) {}
    std::int64_t GetTime() const override { return m_Clock->UnixSeconds(); }
    bool IsServer() const override { return false; }

private:
    std::shared_ptr<const platform::ILocalClock> m_Clock;
};

}  // namespace Common::BrimbleAnalytics

#pragma once

#include <chrono>
#include <cstdint>

#include "ui/items/model/InventoryItem.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils::Testing {

// A synchronised server clock that moves only when the test moves it, so item cooldowns can run
// in a game without the online services.
class SteppedServerTime final : public ProjectUtils::IServerTime {
public:
    bool IsAvailable() const override { return true; }
    ServerDateTime GetCurrentTime() const override {
        return ServerDateTime(
            std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(m_Now)));
    }
    std::int64_t GetCurrentTimeStamp() const override { return static_cast<std::int64_t>(m_Now); }
    void Advance(double seconds) { m_Now += seconds; }

private:
    double m_Now = 1767225600.0;
};

}  // namespace ProjectUtils::Testing

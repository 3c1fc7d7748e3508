#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "di/Deps.h"
#include "platform/Clocks.h"
#include "util/time/IServerTime.h"
#include "values/Duration.h"

namespace ProjectUtils {

// How long the application was away (paused, or closed since the last save), on server time:
// offline income and the pause trigger of offers read it.
class TimeInPause {
public:
    using Inject = di::Deps<IServerTime, platform::ILocalClock>;

    TimeInPause(std::shared_ptr<IServerTime> serverTime, std::shared_ptr<platform::ILocalClock> localClock);

    bool IsAvailable() const;
    // The length of the last pause, whether asked at the resume or later in the session; zero
    // while the server clock is unavailable or no pause start is known. Never negative.
    TimeSpan Get() const;
    void Reset(std::optional<ServerDateTime> pauseStartTime);
    void OnPause();
    void OnResume();

private:
    std::shared_ptr<IServerTime> m_ServerTime;
    std::shared_ptr<platform::ILocalClock> m_LocalClock;
    std::optional<ServerDateTime> m_PauseStartServerTime;
    // Device clock, Unix seconds.
    std::optional<std::int64_t> m_PauseEndLocalTime;
};

}  // namespace ProjectUtils

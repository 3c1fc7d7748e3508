#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "di/Deps.h"
#include "frame/session/ISessionHandler.h"
#include "platform/Clocks.h"
#include "values/Duration.h"

namespace ProjectUtils {

// The time the player has spent in the game over all sessions and lives, on the device clock.
class GameTimeInfo final : public ISessionHandler {
public:
    using Inject = di::Deps<platform::ILocalClock>;

    explicit GameTimeInfo(std::shared_ptr<platform::ILocalClock> localClock);

    // The finished sessions plus the running one. The device clock may be set back during a
    // session: the total then shrinks with it, but never below nothing.
    TimeSpan GetTotalTimeInGame() const;
    void Reset(TimeSpan totalTime);

    void OnResumeSession(SessionStatus status) override;
    void OnPauseSession() override;

private:
    std::shared_ptr<platform::ILocalClock> m_LocalClock;
    TimeSpan m_TotalTime{};
    // Device clock, Unix seconds.
    std::optional<std::int64_t> m_SessionStartTime;
};

}  // namespace ProjectUtils

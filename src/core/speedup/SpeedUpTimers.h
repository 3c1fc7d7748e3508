#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/speedup/GameSpeed.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "values/Duration.h"

namespace GameView {

// The countdown of a timed speed.
class ITimer {
public:
    virtual ~ITimer() = default;
    // Whether the timer can run now.
    virtual bool IsAvailable() const = 0;
    virtual bool IsStarted() const = 0;
    // Zero once the time is up or when not started.
    virtual ProjectUtils::TimeSpan GetRemainTime() const = 0;
    virtual void Start(ProjectUtils::TimeSpan duration) = 0;
    virtual void Stop() = 0;
};

// A countdown on the server clock, so that a pause keeps running while the game is closed and
// cannot be stretched by changing the device's clock.
class SpeedUpServerTimer final : public ITimer {
public:
    using Interfaces = di::Types<ITimer>;
    // Without a server clock the timer is never available and no time remains.
    using Inject = di::Deps<di::Optional<ProjectUtils::IServerTime>>;

    explicit SpeedUpServerTimer(std::shared_ptr<const ProjectUtils::IServerTime> time);

    // The server clock is synchronised.
    bool IsAvailable() const override;
    bool IsStarted() const override { return m_FireTime.has_value(); }
    ProjectUtils::TimeSpan GetRemainTime() const override;
    // Fires the duration after the server's current time.
    void Start(ProjectUtils::TimeSpan duration) override;
    void Start(ProjectUtils::ServerDateTime fireTime) { m_FireTime = fireTime; }
    void Stop() override { m_FireTime.reset(); }

    const std::optional<ProjectUtils::ServerDateTime>& GetFireTime() const { return m_FireTime; }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    std::optional<ProjectUtils::ServerDateTime> m_FireTime;
};

// How long each speed lasts once chosen; a speed whose length is zero has no timer and lasts until
// the next choice.
class SpeedUpEffectTimer {
public:
    SpeedUpEffectTimer(std::shared_ptr<ITimer> timer, ProjectUtils::TimeSpan zeroSpeedDuration,
                       ProjectUtils::TimeSpan firstSpeedDuration);

    // Zero for Normal and any other speed.
    ProjectUtils::TimeSpan GetEffectDuration(GameSpeed speed) const;
    // An untimed speed is always available; a timed one while its timer can run.
    bool IsAvailable(GameSpeed speed) const;
    bool IsStarted() const { return m_Timer->IsStarted(); }
    bool IsRunning() const;
    ProjectUtils::TimeSpan GetTimeRemain() const { return m_Timer->GetRemainTime(); }
    // Starts the timer for a timed speed; stops it for an untimed one.
    void Start(GameSpeed speed);
    void Stop() { m_Timer->Stop(); }

private:
    std::shared_ptr<ITimer> m_Timer;
    ProjectUtils::TimeSpan m_ZeroSpeedDuration;
    ProjectUtils::TimeSpan m_FirstSpeedDuration;
};

// A server clock that can no longer be trusted ends the running pause: its fire time is dropped.
class SpeedUpServerTimeHandler final : public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<SpeedUpServerTimer>;

    explicit SpeedUpServerTimeHandler(std::shared_ptr<SpeedUpServerTimer> timer);

    void OnSynced(std::int64_t) override {}
    void OnOutOfSync() override { m_Timer->Stop(); }

private:
    std::shared_ptr<SpeedUpServerTimer> m_Timer;
};

}  // namespace GameView

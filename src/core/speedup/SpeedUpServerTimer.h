#pragma once

#include <memory>
#include <optional>

#include "core/speedup/ITimer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "util/time/IServerTime.h"
#include "values/Duration.h"

namespace GameView {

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

}  // namespace GameView

#pragma once

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/ITimer.h"
#include "values/Duration.h"

namespace GameView {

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

}  // namespace GameView

/*
 * Maps each speed to a duration and drives one shared timer with it. Zero and First take the
 * durations given to the constructor; a duration of zero or less counts as untimed, as does any
 * other speed.
 */
#include "core/speedup/SpeedUpEffectTimer.h"

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/ITimer.h"
#include "values/Assert.h"
#include "values/Duration.h"

namespace GameView {

SpeedUpEffectTimer::SpeedUpEffectTimer(std::shared_ptr<ITimer> timer,
                                       ProjectUtils::TimeSpan zeroSpeedDuration,
                                       ProjectUtils::TimeSpan firstSpeedDuration)
    : m_Timer(std::move(timer)),
      m_ZeroSpeedDuration(zeroSpeedDuration),
      m_FirstSpeedDuration(firstSpeedDuration) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

ProjectUtils::TimeSpan SpeedUpEffectTimer::GetEffectDuration(GameSpeed speed) const {
    switch (speed) {
        case GameSpeed::Zero:
            return m_ZeroSpeedDuration;
        case GameSpeed::First:
            return m_FirstSpeedDuration;
        default:
            return ProjectUtils::TimeSpan::zero();
    }
}

bool SpeedUpEffectTimer::IsAvailable(GameSpeed speed) const {
    // Decided before the timer is asked, so an untimed speed stays available without a clock.
    if (GetEffectDuration(speed) <= ProjectUtils::TimeSpan::zero()) {
        return true;
    }
    return m_Timer->IsAvailable();
}

bool SpeedUpEffectTimer::IsRunning() const {
    // A timer past its fire time can still count as started, so the remaining time is checked as
    // well.
    return m_Timer->IsStarted() && m_Timer->GetRemainTime() > ProjectUtils::TimeSpan::zero();
}

void SpeedUpEffectTimer::Start(GameSpeed speed) {
    const auto duration = GetEffectDuration(speed);
    if (duration > ProjectUtils::TimeSpan::zero()) {
        m_Timer->Start(duration);
    } else {
        // Ends a countdown left by an earlier timed speed.
        m_Timer->Stop();
    }
}

}  // namespace GameView

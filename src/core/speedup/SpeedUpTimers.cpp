/*
 * Times speed effects against the server clock. SpeedUpEffectTimer turns a speed into a duration
 * and starts or stops its ITimer accordingly. SpeedUpServerTimer stores only the moment the effect
 * ends and works out the remainder on each request, so nothing has to tick.
 */
#include "core/speedup/SpeedUpTimers.h"

#include <chrono>

#include "values/Assert.h"

namespace GameView {

SpeedUpServerTimer::SpeedUpServerTimer(std::shared_ptr<const ProjectUtils::IServerTime> time)
    : m_Time(std::move(time)) {}

bool SpeedUpServerTimer::IsAvailable() const {
    return m_Time && m_Time->IsAvailable();
}

ProjectUtils::TimeSpan SpeedUpServerTimer::GetRemainTime() const {
    if (!m_FireTime || !m_Time) {
        return ProjectUtils::TimeSpan::zero();
    }
    const auto now = m_Time->GetCurrentTime();
    // Clamps at the deadline so the result is never negative. With a deadline of 12:05, 12:03
    // gives two minutes and 12:06 gives zero.
    if (*m_FireTime <= now) {
        return ProjectUtils::TimeSpan::zero();
    }
    return std::chrono::duration_cast<ProjectUtils::TimeSpan>(*m_FireTime - now);
}

void SpeedUpServerTimer::Start(ProjectUtils::TimeSpan duration) {
    if (!m_Time) {
        // Without a clock no deadline can be computed, so an earlier one is dropped too.
        m_FireTime.reset();
        return;
    }
    // A new start replaces the old deadline; time left is not added to it.
    m_FireTime = m_Time->GetCurrentTime() + std::chrono::duration_cast<platform::TimeSpan>(duration);
}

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
    // An untimed speed doesn't need the timer, so it stays available even when the server clock is
    // not.
    if (GetEffectDuration(speed) <= ProjectUtils::TimeSpan::zero()) {
        return true;
    }
    return m_Timer->IsAvailable();
}

bool SpeedUpEffectTimer::IsRunning() const {
    return m_Timer->IsStarted() && m_Timer->GetRemainTime() > ProjectUtils::TimeSpan::zero();
}

void SpeedUpEffectTimer::Start(GameSpeed speed) {
    const auto duration = GetEffectDuration(speed);
    if (duration > ProjectUtils::TimeSpan::zero()) {
        m_Timer->Start(duration);
    } else {
        // Switching to an untimed speed ends the previous countdown: Zero followed by First stops
        // the pause's five minutes.
        m_Timer->Stop();
    }
}

SpeedUpServerTimeHandler::SpeedUpServerTimeHandler(std::shared_ptr<SpeedUpServerTimer> timer)
    : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

}  // namespace GameView

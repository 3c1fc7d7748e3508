/*
 * Keeps three things in step: the speed in the switcher, the countdown in the effect timer and a
 * worker task that returns to Normal when the countdown ends. An accepted SetSpeed updates all
 * three and then posts an update, while OnLoaded works from a timer that has already been
 * restored.
 */
#include "core/speedup/SpeedUpManager.h"

#include "values/Assert.h"

namespace GameView {

SpeedUpManager::SpeedUpManager(std::shared_ptr<ProjectUtils::Worker> worker,
                               std::shared_ptr<SpeedUpEffectTimer> effectTimer,
                               std::shared_ptr<GameSpeedSwitcher> speedSwitcher,
                               std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Worker(std::move(worker)),
      m_EffectTimer(std::move(effectTimer)),
      m_SpeedSwitcher(std::move(speedSwitcher)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Worker);
    DebugUtils::Assert::IsNotNull(m_EffectTimer);
    DebugUtils::Assert::IsNotNull(m_SpeedSwitcher);
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
}

void SpeedUpManager::SetSpeed(GameSpeed speed) {
    if (!m_EffectTimer->IsAvailable(speed)) {
        return;
    }
    m_SpeedSwitcher->SetSpeed(speed);
    m_EffectTimer->Start(speed);
    if (m_EffectTimer->IsRunning()) {
        StartResetTask();
    } else {
        // The timer is stopped by now, so a task still waiting from a pause would wake and put
        // Normal over the new speed.
        m_Worker->Stop(TaskName);
    }
    m_UpdateDispatcher->Post();
}

void SpeedUpManager::SetSpeedPermanently(GameSpeed speed) {
    m_EffectTimer->Stop();
    m_Worker->Stop(TaskName);
    m_SpeedSwitcher->SetSpeed(speed);
    m_UpdateDispatcher->Post();
}

void SpeedUpManager::OnLoaded(GameSpeed speed) {
    // Without its clock a timed speed cannot use a restored fire time; dropping it makes the check
    // below fall to Normal.
    if (m_EffectTimer->IsStarted() && !m_EffectTimer->IsAvailable(speed)) {
        m_EffectTimer->Stop();
    }
    GameSpeed loaded = GameSpeed::Normal;
    if (m_EffectTimer->IsRunning()) {
        loaded = speed;
        StartResetTask();
    } else {
        m_Worker->Stop(TaskName);
    }
    m_SpeedSwitcher->SetSpeed(loaded);
}

void SpeedUpManager::StartResetTask() {
    m_Worker->Start(TaskName, ResetWhenTimeIsUp(m_EffectTimer, m_SpeedSwitcher, m_UpdateDispatcher));
}

// Static, with its own shared pointers, so the waiting task does not depend on the manager's
// lifetime.
engine::Routine SpeedUpManager::ResetWhenTimeIsUp(
    std::shared_ptr<SpeedUpEffectTimer> effectTimer, std::shared_ptr<GameSpeedSwitcher> speedSwitcher,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher) {
    // The frame keeps the timer alive; a plain pointer keeps the predicate trivially copyable
    // (g++ 12 destroys a co_yield temporary that owns resources twice).
    const SpeedUpEffectTimer* timer = effectTimer.get();
    // The wait also ends when the timer is stopped from elsewhere, not just when its time runs
    // out.
    co_yield engine::WaitWhile{[timer] { return timer->IsRunning(); }};
    speedSwitcher->SetSpeed(GameSpeed::Normal);
    updateDispatcher->Post();
}

}  // namespace GameView

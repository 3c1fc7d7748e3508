/*
 * Shows one booster and keeps its countdown in step with it. Posts arrive at UpdateView, which
 * refreshes only if the booster or the countdown differs from what was last shown; between posts
 * the timer's callback updates the label. Both ways end in CheckExpiration, which tells the owner
 * when no time is left.
 */
#include "boosters/views/GameBoosterIndicatorBehaviour.h"

#include <utility>

namespace GameBoosters {

using platform::TimeSpan;

void GameBoosterIndicatorBehaviour::SetIndicator(std::shared_ptr<IBoosterIndicator> indicator,
                                                 ExpirationHandler expirationHandler) {
    m_Indicator = std::move(indicator);
    m_ExpirationHandler = std::move(expirationHandler);
    // Forgetting the last state makes the UpdateView below refresh even if the new indicator has
    // the same revision.
    m_Shown.reset();
    if (m_Indicator) {
        if (Icon && m_Atlas) {
            Icon->SetSprite(m_Atlas->GetIcon(m_Indicator->Name()));
        }
        if (EffectLabel && m_Formatter) {
            EffectLabel->SetText(m_Formatter->GetEffectInfo(m_Indicator->Name()));
        }
    }
    UpdateView(false);
}

bool GameBoosterIndicatorBehaviour::IsRunning() const {
    return m_Indicator && !m_Indicator->IsPaused() && m_Indicator->GetTimeRemain() > TimeSpan::zero();
}

ProjectUtils::TimerBehaviour& GameBoosterIndicatorBehaviour::Countdown() {
    // The timer is made at the first run, so m_Countdown stays null for a booster that has never
    // run.
    if (!m_Countdown) {
        m_Countdown = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
        m_Countdown->SetTimer(
            [this] { return m_Indicator ? m_Indicator->GetTimeRemain() : TimeSpan::zero(); },
            [this](TimeSpan timeRemain) {
                ShowTime(timeRemain);
                CheckExpiration();
            });
    }
    return *m_Countdown;
}

bool GameBoosterIndicatorBehaviour::IsShown() const {
    if (!m_Shown || !m_Indicator) {
        return false;
    }
    // A countdown that stopped unseen (it ran out while the panel was hidden) is looked at again.
    const bool counting = m_Countdown && m_Countdown->IsStarted();
    return m_Shown->Revision == m_Indicator->Revision() && m_Shown->Paused == m_Indicator->IsPaused() &&
           m_Shown->Running == counting;
}

void GameBoosterIndicatorBehaviour::UpdateView(bool) {
    if (!IsShown()) {
        Refresh();
    }
}

void GameBoosterIndicatorBehaviour::Refresh() {
    if (m_Indicator) {
        m_Shown = Shown{m_Indicator->Revision(), m_Indicator->IsPaused(), false};
    }
    const bool running = IsRunning();
    if (Glow) {
        Glow->SetActive(running);
    }
    if (running) {
        Countdown().StartTimer();
    } else if (m_Countdown) {
        m_Countdown->StopTimer();
    }
    // A paused booster shows zero, not the time it still has.
    ShowTime(running ? m_Indicator->GetTimeRemain() : TimeSpan::zero());
    if (m_Shown) {
        // Read back from the timer, so that IsShown compares like with like; a later stop then
        // counts as a change.
        m_Shown->Running = m_Countdown && m_Countdown->IsStarted();
    }
    CheckExpiration();
}

void GameBoosterIndicatorBehaviour::ShowTime(TimeSpan timeRemain) {
    if (TimerLabel && m_Formatter) {
        // Whole seconds: the countdown ticks on them.
        TimerLabel->SetText(
            m_Formatter->FormatTimeRemain(std::chrono::floor<std::chrono::seconds>(timeRemain)));
    }
}

void GameBoosterIndicatorBehaviour::CheckExpiration() {
    // Pausing does not expire a booster that has time left, while a missing indicator does count
    // as expired.
    if (!m_ExpirationHandler || (m_Indicator && m_Indicator->GetTimeRemain() > TimeSpan::zero())) {
        return;
    }
    // Once: the panel takes the object away.
    ExpirationHandler handler = std::exchange(m_ExpirationHandler, nullptr);
    // The handler was moved out first, so a nested or later check finds none and cannot call it
    // twice.
    handler(m_Indicator);
}

void GameBoosterIndicatorBehaviour::Activate() {
    if (m_Indicator) {
        m_Indicator->OnClick(&GetRectTransform());
    }
}

}  // namespace GameBoosters
